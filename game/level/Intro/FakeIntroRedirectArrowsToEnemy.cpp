/*
 * Turns the ground arrows and the mission panel towards an enemy squad after the hero first enters
 * a trigger. Start resolves the level services and subscribes; OnEntered begins listening to the
 * squad's deaths, points the arrows and sets the panel; OnMemberDied points again when the current
 * target fell. PointAtSquadMember picks the target for both and records it in _currentTarget,
 * which OnMemberDied compares against. The trigger subscription ends at the first entry, while the
 * one to the deaths stays until OnDestroy.
 */
#include "game/level/Intro/FakeIntroRedirectArrowsToEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

namespace Quorvane::Level::Intro
{

using Environment::PointingArrows::ArrowPathVisualization;
using Environment::PointingArrows::ArrowsToLevelProgression;

namespace
{
constexpr const char* ComponentName = "FakeIntroRedirectArrowsToEnemy";
} // namespace

void FakeIntroRedirectArrowsToEnemy::Start()
{
    if (!_triggerToActivate)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _triggerToActivate");
    if (!_squadToKill)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _squadToKill");
    // Unlike the two fields above, these come from the level services, so they must be registered
    // there before this Start runs.
    _arrowPathVisualization.Reset(Core::LevelServices::GetService<ArrowPathVisualization>());
    _arrowToLevelProgression.Reset(Core::LevelServices::GetService<ArrowsToLevelProgression>());
    if (!_arrowPathVisualization || !_arrowToLevelProgression)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no ArrowPathVisualization or ArrowsToLevelProgression among the level "
                                    "services");
    // The panel lives on the canvas's screens until its character canvas comes.
    const UI::MainCanvas* canvas = Core::LevelServices::GetService<UI::MainCanvas>();
    _missionDisplay.Reset(canvas ? canvas->MissionsDisplay() : nullptr);
    if (!_missionDisplay)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no MainCanvas with a mission panel among the level services");
    // May still be null this early; PointAtSquadMember asks again when it needs the hero.
    _player.Reset(_arrowToLevelProgression->Player());
    _triggerToActivate->ItemEntered().Subscribe(this, &FakeIntroRedirectArrowsToEnemy::OnEntered);
}

void FakeIntroRedirectArrowsToEnemy::OnEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _triggerToActivate.Get())
        trigger->ItemEntered().Unsubscribe(this, &FakeIntroRedirectArrowsToEnemy::OnEntered);
    // The flag keeps this to one subscription and tells OnDestroy whether there is one to drop.
    if (Combat::CombatSquad* squad = _squadToKill.Get(); squad && !_listensToDeaths)
    {
        squad->MemberDied().Subscribe(this, &FakeIntroRedirectArrowsToEnemy::OnMemberDied);
        _listensToDeaths = true;
    }
    PointAtSquadMember();
    UI::Missions::MissionDisplayUI* panel = _missionDisplay.Get();
    if (!panel)
        return;
    // Three cases: no mission hides the panel, a different mission is shown, and the one already
    // current is left alone so that it is not shown anew.
    Quorvane::Progression::MissionData* mission = _mission.Get();
    if (!mission)
        panel->HideCurrentMissions();
    else if (panel->CurrentMissionData() != mission)
        panel->ShowMission(mission, false);
}

void FakeIntroRedirectArrowsToEnemy::OnMemberDied(Combat::CharacterCombat& member)
{
    if (ArrowsToLevelProgression* follower = _arrowToLevelProgression.Get())
        follower->SetAutoUpdateArrowsWithLevelProgression(true);
    // The death of anyone but the pointed fighter does not redraw the path here; a target that no
    // longer resolves is treated like a fallen one.
    const Combat::CharacterCombat* pointed = _currentTarget.Get();
    if (!pointed || pointed == &member)
        PointAtSquadMember();
}

void FakeIntroRedirectArrowsToEnemy::PointAtSquadMember()
{
    const Combat::CombatSquad* squad = _squadToKill.Get();
    Combat::CharacterCombat* target = squad ? squad->LeaderOrFirstSoldier() : nullptr;
    // Recorded even when it is null or when no path can be drawn below, so the next death is
    // judged against the latest choice.
    _currentTarget.Reset(target);
    ArrowPathVisualization* arrows = _arrowPathVisualization.Get();
    if (!arrows)
        return;
    // Checked before the hero is looked up, so the arrows are hidden even when no hero is known.
    if (!target)
    {
        arrows->HideAllArrows();
        return;
    }
    if (!_player && _arrowToLevelProgression)
        _player.Reset(_arrowToLevelProgression->Player());
    if (!_player)
        return;
    // The path follows the fighter himself, whose combat may sit on a node of his own.
    Characters::Character* character = target->Character();
    arrows->ShowPath(_player->GetTransform(), character ? character->GetTransform() : target->GetTransform(), false);
}

void FakeIntroRedirectArrowsToEnemy::OnDestroy()
{
    // Covers the case where the hero never came in and the entry subscription is still on.
    if (Triggers::PlayerTrigger* trigger = _triggerToActivate.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
    // Kept for the scene's life; only this component going first ends it.
    if (Combat::CombatSquad* squad = _squadToKill.Get(); squad && _listensToDeaths)
        squad->MemberDied().UnsubscribeAll(this);
}

void FakeIntroRedirectArrowsToEnemy::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_triggerToActivate", _triggerToActivate);
    visitor("_squadToKill", _squadToKill);
    visitor("_mission", _mission);
}

} // namespace Quorvane::Level::Intro
