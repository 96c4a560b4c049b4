#include "game/characters/Player/VariableJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::Characters
{

void VariableJoystick::OnInitialized()
{
    if (engine::RectTransform* background = _background.Get())
        _fixedPosition = background->AnchoredPosition();
    SetMode(_joystickType);
}

void VariableJoystick::SetMode(JoystickType joystickType)
{
    _joystickType = joystickType;
    engine::RectTransform* background = _background.Get();
    if (!background)
        return;
    if (joystickType == JoystickType::Fixed)
    {
        background->SetAnchoredPosition(_fixedPosition);
        background->GetGameObject().SetActive(true);
    }
    else
        background->GetGameObject().SetActive(false);
}

void VariableJoystick::OnClickStarted(engine::Vector2 pixelPosition)
{
    engine::RectTransform* background = _background.Get();
    if (background && _joystickType != JoystickType::Fixed)
    {
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pixelPosition));
        background->GetGameObject().SetActive(true);
    }
    Joystick::OnClickStarted(pixelPosition);
}

void VariableJoystick::OnClickEnded(engine::Vector2 pixelPosition)
{
    engine::RectTransform* background = _background.Get();
    if (background && _joystickType != JoystickType::Fixed)
        background->GetGameObject().SetActive(false);
    Joystick::OnClickEnded(pixelPosition);
}

void VariableJoystick::HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                                   const engine::Camera* cam)
{
    engine::RectTransform* background = _background.Get();
    if (background && _joystickType == JoystickType::Dynamic && magnitude > _moveThreshold)
    {
        const engine::Vector2 difference = normalised * (magnitude - _moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + difference);
    }
    Joystick::HandleInput(magnitude, normalised, radius, cam);
}

void VariableJoystick::Reflect(engine::FieldVisitor& visitor)
{
    Joystick::Reflect(visitor);
    visitor("moveThreshold", _moveThreshold);
    visitor("joystickType", _joystickType);
    visitor("fixedPosition", _fixedPosition);
}

} // namespace Quorvane::Characters
