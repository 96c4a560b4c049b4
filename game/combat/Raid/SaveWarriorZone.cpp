/*
 * Runs a captive warrior's rescue as a chain of one-time events, from calling out to joining the
 * hero's squad. Start wires the progress target, the proximity trigger and the hire zone, and
 * keeps the trigger and the warrior's logic off until the target completes. The hero's approach
 * then opens the hire zone, either at once or after a countdown in Update. Hiring closes the zone,
 * optionally adds the warrior to the main squad and raises WarriorHired. The component's enabled
 * flag serves as the switch for that countdown.
 */
#include "game/combat/Raid/SaveWarriorZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment::Raid
{

void SaveWarriorZone::Start()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "SaveWarriorZone", "has no _characterProvider");
    if (!_activateAfter)
        Helpers::ThrowMisconfigured(*this, "SaveWarriorZone", "has no _activateAfter");
    if (!_closerDialogTrigger)
        Helpers::ThrowMisconfigured(*this, "SaveWarriorZone", "has no _closerDialogTrigger");
    // Update would otherwise run with a zero countdown and open the hire zone on its first frame.
    SetEnabled(false);

    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _playerSquadCreator.Reset(Core::LevelServices::GetService<Combat::PlayerSquad::PlayerSquadCreator>());
    // The key is handed over before the provider is asked for its character and zone further down.
    _characterProvider->SetOptionalUniqueSoldierKey(_uniqueSoldierKey.Get());
    for (const engine::Ref<GenericAnimations::GenericAnimation>& animation : _animationsOnOpened)
        if (animation && animation->NeedInitialization())
            animation->Initialize();
    // The trigger stays off until OnFreed, so walking past the captive earlier does not start the
    // hire step.
    _closerDialogTrigger->DisableLogic();
    _activateAfter->Completed.Subscribe(this, &SaveWarriorZone::OnFreed);
    _closerDialogTrigger->FirstItemEntered().Subscribe(this, &SaveWarriorZone::OnPlayerCameClose);

    Characters::Character& warrior = _characterProvider->GetCharacter();
    // Must be set before CallOut below, because Say and PlayWaving silently do nothing while
    // _warrior is null.
    _warrior.Reset(&warrior);
    warrior.DisableLogic();
    // The target may already be active when this runs. In that case the call is made directly
    // instead of waiting for the event.
    if (_activateAfter->IsActiveTarget())
        CallOut();
    else
        _activateAfter->BecameActiveTarget.Subscribe(this, &SaveWarriorZone::OnBecameActiveTarget);
    Combat::PlayerSquad::SoldierUpgradeZone& zone = _characterProvider->GetUpgradeZone();
    _upgradeZone.Reset(&zone);
    zone.SoldierHiredOrUpgraded.Subscribe(this, &SaveWarriorZone::OnHired);
}

void SaveWarriorZone::OnBecameActiveTarget(Level::Progression::ProgressTarget& target)
{
    // The call for help is made once, even if the target becomes active again later.
    target.BecameActiveTarget.Unsubscribe(this, &SaveWarriorZone::OnBecameActiveTarget);
    CallOut();
}

// The stop request follows PlayWaving because it applies to the animation that is current at that
// moment.
void SaveWarriorZone::CallOut()
{
    PlayWaving();
    StopCustomAnimationAtItsEnd();
    Say(_startDialog);
}

// Turns the trigger and the warrior back on, then changes the surroundings. The waving started
// here gets no stop request yet; OnPlayerCameClose makes it when the hero arrives.
void SaveWarriorZone::OnFreed(Level::Progression::ProgressTarget& target)
{
    target.Completed.Unsubscribe(this, &SaveWarriorZone::OnFreed);
    if (Triggers::PlayerTrigger* trigger = _closerDialogTrigger.Get())
        trigger->EnableLogic();
    if (Characters::Character* warrior = _warrior.Get())
        warrior->EnableLogic();
    PlayWaving();
    Say(_rescuedDialog);
    for (const engine::Ref<engine::GameObject>& object : _objectsToDisable)
        if (engine::GameObject* alive = object.Get())
            alive->SetActive(false);
    // Animations still reporting that they need initialization are skipped rather than played.
    for (const engine::Ref<GenericAnimations::GenericAnimation>& animation : _animationsOnOpened)
        if (animation && !animation->NeedInitialization())
            animation->Play();
}

void SaveWarriorZone::OnPlayerCameClose(Characters::Player&)
{
    // Switched off on the first approach, so leaving and coming back does not repeat the line or
    // restart the countdown.
    if (Triggers::PlayerTrigger* trigger = _closerDialogTrigger.Get())
        trigger->DisableLogic();
    StopCustomAnimationAtItsEnd();
    if (Dialogs::DialogData* dialog = _playerComeCloserDialog.Get())
    {
        Say(_playerComeCloserDialog);
        // The hire zone waits for the line's own display time plus the extra delay. A dialog that
        // waits 4 with the default extra delay of 2 gives a countdown of 6.
        _timeLeftBeforeShowHire = _addtitionalDelayBeforeShowHireDisplay + dialog->WaitTimeBeforeHide();
        SetEnabled(true);
    }
    else if (Combat::PlayerSquad::SoldierUpgradeZone* zone = _upgradeZone.Get())
        zone->EnableZone();
}

// Counts down by frame time and opens the zone on the first frame where the remainder is zero or
// less. With 0.01 left and a frame of 0.02 it reaches -0.01 and opens. Disabling the component
// first makes this happen once per countdown.
void SaveWarriorZone::Update()
{
    _timeLeftBeforeShowHire -= engine::Time::DeltaTime();
    if (_timeLeftBeforeShowHire > 0.0f)
        return;
    SetEnabled(false);
    if (Combat::PlayerSquad::SoldierUpgradeZone* zone = _upgradeZone.Get())
        zone->EnableZone();
}

void SaveWarriorZone::OnHired(Combat::PlayerSquad::SoldierUpgradeZone& zone)
{
    // The zone's event covers upgrades as well as hiring, so this handler leaves after the first
    // one and a later upgrade is not treated as another hire.
    zone.SoldierHiredOrUpgraded.Unsubscribe(this, &SaveWarriorZone::OnHired);
    zone.DisableZone();
    if (Characters::Character* warrior = _warrior.Get())
    {
        // The cast gives null when the warrior's AI is not a CombatAI. He then stays out of the
        // squad, but the rest of the hire still runs.
        auto* soldier = dynamic_cast<AI::Combat::CombatAI*>(warrior->GetCharacterAI());
        Combat::PlayerSquad::PlayerSquadCreator* squadCreator = _playerSquadCreator.Get();
        Combat::CombatSquad* squad = squadCreator ? squadCreator->MainPlayerSquad() : nullptr;
        if (_addToPlayerSquad && soldier && squad)
        {
            squad->AddNewSoldier(*soldier);
            // AddNewSoldier does not assign a place around the leader. The larger count also
            // changes the spacing of the existing soldiers, so the offsets are worked out again.
            squad->RecalculateSquadSoldierOffsets();
        }
        // Applied whether or not he joined the squad.
        if (Characters::CharacterMovementBase* movement = warrior->Movement())
            movement->ForceStopMovement();
    }
    Say(_hiredDialog);
    // Raised last, so listeners find the zone closed and any squad change already made.
    WarriorHired.Raise(zone);
}

// A missing dialog, warrior or bubble service means silence, not an error, so callers pass
// optional dialogs unchecked.
void SaveWarriorZone::Say(const engine::Ref<Dialogs::DialogData>& dialog)
{
    Characters::Character* warrior = _warrior.Get();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    if (dialog && warrior && bubbles)
        bubbles->CreateSpeechBubble(*dialog, *warrior);
}

void SaveWarriorZone::PlayWaving()
{
    Characters::Character* warrior = _warrior.Get();
    if (Characters::Animations::CharacterAnimator* animator = warrior ? warrior->GetCharacterAnimator() : nullptr)
        animator->PlayCustomAnimation(Helpers::AnimationsCharacter::Waving,
                                      Characters::CharacterAnimationLayer::FullBody, 1.0f);
}

void SaveWarriorZone::StopCustomAnimationAtItsEnd()
{
    Characters::Character* warrior = _warrior.Get();
    if (Characters::Animations::CharacterAnimator* animator = warrior ? warrior->GetCharacterAnimator() : nullptr)
        animator->SetStopCurrentCustomAnimationOnEnd(true);
}

// Start may have thrown before filling _upgradeZone, and the other objects may be destroyed
// earlier, so each is checked before unsubscribing.
void SaveWarriorZone::OnDestroy()
{
    if (Level::Progression::ProgressTarget* target = _activateAfter.Get())
    {
        target->Completed.UnsubscribeAll(this);
        target->BecameActiveTarget.UnsubscribeAll(this);
    }
    if (Triggers::PlayerTrigger* trigger = _closerDialogTrigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
    if (Combat::PlayerSquad::SoldierUpgradeZone* zone = _upgradeZone.Get())
        zone->SoldierHiredOrUpgraded.UnsubscribeAll(this);
}

void SaveWarriorZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_uniqueSoldierKey", _uniqueSoldierKey);
    visitor("_characterProvider", _characterProvider);
    visitor("_activateAfter", _activateAfter);
    visitor("_addToPlayerSquad", _addToPlayerSquad);
    visitor("_startDialog", _startDialog);
    visitor("_rescuedDialog", _rescuedDialog);
    visitor("_animationsOnOpened", _animationsOnOpened);
    visitor("_objectsToDisable", _objectsToDisable);
    visitor("_addtitionalDelayBeforeShowHireDisplay", _addtitionalDelayBeforeShowHireDisplay);
    visitor("_closerDialogTrigger", _closerDialogTrigger);
    visitor("_playerComeCloserDialog", _playerComeCloserDialog);
    visitor("_hiredDialog", _hiredDialog);
}

} // namespace Quorvane::Environment::Raid
