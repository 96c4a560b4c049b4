/*
 * Fills one card from a variant's progress data and turns button presses into Selected events
 * carrying the card and its index. Initialize must run before presses are heard, and OnDestroy
 * removes the subscription.
 */
#include "game/ui/Screens/SoldierUpgradeVariantDisplayUI.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::UI
{

void SoldierUpgradeVariantDisplayUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_button", _button);
    visitor("_icon", _icon);
    visitor("_powerLabel", _powerLabel);
    visitor("_healthLabel", _healthLabel);
}

void SoldierUpgradeVariantDisplayUI::Initialize(int index, Combat::PlayerSquad::SquadSoldierProgressData& variant)
{
    if (!_button)
        Helpers::ThrowMisconfigured(*this, "SoldierUpgradeVariantDisplayUI", "has no _button");
    _index = index;
    _variant.Reset(&variant);
    // Initialize can be called again to show another variant. The flag keeps one press from
    // raising Selected twice, and OnPressed reads _index at press time, so it reports the newest
    // index.
    if (!_subscribed)
    {
        _subscribed = true;
        _button->onClick.Subscribe(this, &SoldierUpgradeVariantDisplayUI::OnPressed);
    }
    // Icon and labels are optional, unlike the button: a card lacking one simply doesn't show that
    // value.
    if (engine::Image* icon = _icon.Get())
        icon->SetSprite(variant.Icon());
    if (engine::Text* power = _powerLabel.Get())
        power->SetText(std::to_string(variant.Power()));
    if (engine::Text* health = _healthLabel.Get())
        health->SetText(std::to_string(variant.MaxHealth()));
}

void SoldierUpgradeVariantDisplayUI::OnPressed()
{
    Selected.Raise(*this, _index);
}

void SoldierUpgradeVariantDisplayUI::OnDestroy()
{
    if (engine::Button* button = _button.Get())
        button->onClick.UnsubscribeAll(this);
}

} // namespace Quorvane::UI
