/*
 * Shows the joystick's ring where a press starts, hides it on release and drags it along when the
 * finger goes too far. Each handler adjusts the ring first and then passes the same input to the
 * Joystick base.
 */
#include "game/characters/Player/DynamicJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Quorvane::Characters
{

void DynamicJoystick::OnInitialized()
{
    // A negative threshold loses its sign, so -1 acts as 1.
    _moveThreshold = std::abs(_moveThreshold);
    if (engine::RectTransform* background = _background.Get())
        background->GetGameObject().SetActive(false);
}

void DynamicJoystick::OnClickStarted(engine::Vector2 pixelPosition)
{
    if (engine::RectTransform* background = _background.Get())
    {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pixelPosition));
        background->GetGameObject().SetActive(true);
    }
    Joystick::OnClickStarted(pixelPosition);
}

void DynamicJoystick::OnClickEnded(engine::Vector2 pixelPosition)
{
    if (engine::RectTransform* background = _background.Get())
        background->GetGameObject().SetActive(false);
    Joystick::OnClickEnded(pixelPosition);
}

void DynamicJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                  const engine::Camera* cam)
{
    engine::RectTransform* background = _background.Get();
    if (background && magnitude > _moveThreshold)
    {
        // Only the part beyond the threshold moves the ring: magnitude 1.5 with threshold 1 and
        // radius 100 shifts it by 50 along the drag, leaving the finger about one radius away.
        const engine::Vector2 difference = normalised * (magnitude - _moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

void DynamicJoystick::Reflect(engine::FieldVisitor& visitor)
{
    Joystick::Reflect(visitor);
    visitor("moveThreshold", _moveThreshold);
}

} // namespace Quorvane::Characters
