/*
 * Ties the egg widget's parts together and lets the player trigger drive the label panel.
 * Initialize checks the parts, resets them and subscribes to the trigger; afterwards the first
 * entry shows the panel and the last exit hides it unless _alwaysShow is set. The small setters
 * and queries tolerate an unset part, but the two getters that return references dereference
 * theirs, so they need a configured widget.
 */
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"

#include <string>

namespace Quorvane::UI::World
{

void DragonEggUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_labelDisplayer", _labelDisplayer);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_growProgressBar", _growProgressBar);
    visitor("_timeLeftProgressBar", _timeLeftProgressBar);
    visitor("_openMessage", _openMessage);
    visitor("_alwaysShow", _alwaysShow);
}

void DragonEggUI::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "DragonEggUI", "has no " + std::string(field));
}

void DragonEggUI::Initialize(float fillProgress)
{
    // The checks come before the first change, so a widget lacking a part fails, with the field's
    // name in the message, before its other parts are half set up.
    RequireField(static_cast<bool>(_labelDisplayer), "_labelDisplayer");
    RequireField(static_cast<bool>(_playerTrigger), "_playerTrigger");
    RequireField(static_cast<bool>(_growProgressBar), "_growProgressBar");
    RequireField(static_cast<bool>(_timeLeftProgressBar), "_timeLeftProgressBar");
    RequireField(static_cast<bool>(_openMessage), "_openMessage");
    _growProgressBar->Initialize(fillProgress);
    _timeLeftProgressBar->Initialize();
    _openMessage->SetActive(false);
    _labelDisplayer->Initialize();
    _labelDisplayer->HideImmediate();
    // Initialize may run again to reset the parts; the flag keeps a repeat from adding a second
    // pair of subscriptions.
    if (_subscribed)
        return;
    _subscribed = true;
    _playerTrigger->FirstItemEntered().Subscribe(this, &DragonEggUI::OnHeroEntered);
    _playerTrigger->LastItemExited().Subscribe(this, &DragonEggUI::OnHeroLeft);
}

void DragonEggUI::AnimateToFillProgress(float fill)
{
    if (AnimatedProgressBar* bar = _growProgressBar.Get())
        bar->AnimateToFill(fill);
}

void DragonEggUI::SetOpenMessageActive(bool active)
{
    if (engine::GameObject* message = _openMessage.Get())
        message->SetActive(active);
}

bool DragonEggUI::OpenMessageActive() const
{
    const engine::GameObject* message = _openMessage.Get();
    return message && message->ActiveSelf();
}

bool DragonEggUI::LabelShown() const
{
    const Displayer::BaseDisplayer* label = _labelDisplayer.Get();
    return label && !label->IsHidden();
}

bool DragonEggUI::HeroInside() const
{
    const Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    return trigger && trigger->HasEnteredItemsInside();
}

void DragonEggUI::SetAlwaysShow(bool alwaysShow)
{
    _alwaysShow = alwaysShow;
    Displayer::BaseDisplayer* label = _labelDisplayer.Get();
    // The flag is stored before this return, so a change made while the hero is inside takes
    // effect in OnHeroLeft: true keeps the panel, false lets it hide.
    if (!label || HeroInside())
        return;
    if (alwaysShow)
        label->Show();
    else
        label->Hide();
}

void DragonEggUI::OnHeroEntered(Characters::Player&)
{
    if (Displayer::BaseDisplayer* label = _labelDisplayer.Get())
        label->Show();
}

void DragonEggUI::OnHeroLeft(Characters::Player&)
{
    // Reads the flag at the moment of leaving, so the latest SetAlwaysShow call decides.
    if (Displayer::BaseDisplayer* label = _labelDisplayer.Get(); label && !_alwaysShow)
        label->Hide();
}

void DragonEggUI::OnDestroy()
{
    // The subscriptions were made with this object as their receiver and must not outlast it.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::UI::World
