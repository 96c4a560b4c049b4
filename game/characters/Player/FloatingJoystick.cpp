/*
 * Keeps the ring inactive between touches: a press moves it to the finger and shows it before the
 * base press step, and a release hides it before the base release step.
 */
#include "game/characters/Player/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::Characters
{

void FloatingJoystick::OnInitialized()
{
    if (engine::RectTransform* background = _background.Get())
        background->GetGameObject().SetActive(false);
}

void FloatingJoystick::OnClickStarted(engine::Vector2 pixelPosition)
{
    if (engine::RectTransform* background = _background.Get())
    {
        // The base press step measures the input from the ring's centre, so the ring must be in
        // place first; otherwise the press would read as a drag from its previous spot.
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pixelPosition));
        background->GetGameObject().SetActive(true);
    }
    Joystick::OnClickStarted(pixelPosition);
}

void FloatingJoystick::OnClickEnded(engine::Vector2 pixelPosition)
{
    if (engine::RectTransform* background = _background.Get())
        background->GetGameObject().SetActive(false);
    Joystick::OnClickEnded(pixelPosition);
}

} // namespace Quorvane::Characters
