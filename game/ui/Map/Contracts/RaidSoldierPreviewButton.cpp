/*
 * Shows one party candidate and reports presses on it, leaving the decision to whoever listens.
 * Initialize connects the engine button to Click, which raises ButtonClicked with this object; the
 * state changes when SetState is called from outside. Name, power, shield and state are also kept
 * as plain values, so they can be read back even where a label or outline is not assigned.
 */
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvane::UI::Map
{

void RaidSoldierPreviewButton::Initialize()
{
    // The guard stops a repeated call from subscribing again, which would raise ButtonClicked
    // twice per press. The state is reset on each call.
    if (!_initialized)
    {
        _initialized = true;
        if (engine::Button* button = _button.Get())
            button->onClick.Subscribe([this] { Click(); });
    }
    SetState(WarriorButtonState::None);
}

void RaidSoldierPreviewButton::Click()
{
    // Passing the button itself lets one handler serve many buttons and tell them apart.
    ButtonClicked.Raise(*this);
}

void RaidSoldierPreviewButton::SetVisualData(engine::Sprite* icon, std::string_view name, int power,
                                             engine::Sprite* warriorTypeIcon, int shieldAmount)
{
    _nameText = name;
    _shieldAmount = shieldAmount;
    if (engine::Image* image = _icon.Get())
        image->SetSprite(icon);
    if (engine::Text* label = _nameLabel.Get())
        label->SetText(_nameText);
    // Goes through the setter so that the stored power and its label cannot differ.
    SetPowerAmount(power);
    if (engine::Image* image = _warriorTypeIcon.Get())
        image->SetSprite(warriorTypeIcon);
    if (engine::Text* label = _shieldAmountLabel.Get())
        label->SetText(std::to_string(shieldAmount));
}

void RaidSoldierPreviewButton::SetState(WarriorButtonState state)
{
    _currentState = state;
    // Each outline is compared with the new state, so at most one is on: going from Selected to
    // Occupied swaps them, and None turns both off.
    if (engine::GameObject* outline = _selectedOutline.Get())
        outline->SetActive(state == WarriorButtonState::Selected);
    if (engine::GameObject* outline = _occupiedOutline.Get())
        outline->SetActive(state == WarriorButtonState::Occupied);
}

void RaidSoldierPreviewButton::SetPowerAmount(int power)
{
    _powerAmount = power;
    if (engine::Text* label = _powerAmountLabel.Get())
        label->SetText(std::to_string(power));
}

void RaidSoldierPreviewButton::Show()
{
    GetGameObject().SetActive(true);
}

void RaidSoldierPreviewButton::Hide()
{
    GetGameObject().SetActive(false);
}

void RaidSoldierPreviewButton::SetVisualDataVisible(bool visible)
{
    if (engine::Button* button = _button.Get())
        button->SetEnabled(visible);
    if (engine::Image* image = _icon.Get())
        image->GetGameObject().SetActive(visible);
    if (engine::Image* image = _powerIcon.Get())
        image->GetGameObject().SetActive(visible);
    if (engine::Text* label = _nameLabel.Get())
        label->GetGameObject().SetActive(visible);
    if (engine::Text* label = _powerAmountLabel.Get())
        label->GetGameObject().SetActive(visible);
    // Applies the outlines again from the kept state, whatever the value of visible; hiding the
    // portrait does not deselect the member.
    SetState(_currentState);
}

engine::Sprite* RaidSoldierPreviewButton::Icon() const
{
    // Null when no image is assigned, as well as when the image has no sprite.
    engine::Image* image = _icon.Get();
    return image ? image->GetSprite() : nullptr;
}

void RaidSoldierPreviewButton::Reflect(engine::FieldVisitor& visitor)
{
    // Just the scene references are visited; the member, state, texts and amounts are filled in at
    // run time.
    engine::Component::Reflect(visitor);
    visitor("_button", _button);
    visitor("_icon", _icon);
    visitor("_powerIcon", _powerIcon);
    visitor("_nameLabel", _nameLabel);
    visitor("_powerAmountLabel", _powerAmountLabel);
    visitor("_shieldAmountLabel", _shieldAmountLabel);
    visitor("_warriorTypeIcon", _warriorTypeIcon);
    visitor("_selectedOutline", _selectedOutline);
    visitor("_occupiedOutline", _occupiedOutline);
}

} // namespace Quorvane::UI::Map
