/*
 * Moves the ground arrows and the mission panel to a scripted goal when the hero first enters a
 * trigger. Start gathers the services and subscribes; OnHeroEntered stores the hero, then either
 * schedules PointArrows or hides the arrows, and sets the panel without waiting. PointArrows runs
 * after the delay and reads the hero and the target from the fields again, so it does nothing if
 * one of them is gone by then.
 */
#include "game/level/Intro/FakeIntroTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

namespace Quorvane::Level::Intro
{

void FakeIntroTarget::Start()
{
    Triggers::PlayerTrigger* trigger = _triggerToActivate.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "FakeIntroTarget", "has no _triggerToActivate");
    // A missing visualization is accepted: the arrow steps are then skipped and the panel still
    // changes.
    _arrowPathVisualization.Reset(
        Core::LevelServices::GetService<Environment::PointingArrows::ArrowPathVisualization>());
    UI::MainCanvas* canvas = Core::LevelServices::GetService<UI::MainCanvas>();
    _missionDisplay.Reset(canvas ? canvas->MissionsDisplay() : nullptr);
    if (!_missionDisplay)
        engine::Log::Warning("FakeIntroTarget '" + GetGameObject().Name() +
                                 "' found no mission panel on the main canvas: only the arrows change",
                             this);
    trigger->FirstItemEntered().Subscribe(this, &FakeIntroTarget::OnHeroEntered);
}

void FakeIntroTarget::OnHeroEntered(Characters::Player& hero)
{
    if (Triggers::PlayerTrigger* trigger = _triggerToActivate.Get())
        trigger->FirstItemEntered().Unsubscribe(this, &FakeIntroTarget::OnHeroEntered);
    _activated = true;
    // Stored because PointArrows runs later, without this call's argument.
    _hero.Reset(&hero);
    if (_optionalMoveTarget)
        CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeChangeTarget, [this] { PointArrows(); });
    else if (Environment::PointingArrows::ArrowPathVisualization* arrows = _arrowPathVisualization.Get())
        arrows->HideAllArrows();

    // Not tied to the arrows' delay: with a move target and the default 0.2 s, the panel changes
    // about 0.2 s before the arrows do.
    UI::Missions::MissionDisplayUI* panel = _missionDisplay.Get();
    if (!panel)
        return;
    if (!_mission)
        panel->HideCurrentMissions();
    else if (panel->CurrentMissionData() != _mission.Get())
        panel->ShowMission(_mission.Get(), false);
}

void FakeIntroTarget::PointArrows()
{
    Characters::Player* hero = _hero.Get();
    const engine::Transform* target = _optionalMoveTarget.Get();
    // The position is read at this moment, after the delay, so a target that moved since the
    // hero's entry is pointed at where it is now.
    if (hero && target && _arrowPathVisualization)
        _arrowPathVisualization->ShowPath(hero->GetTransform(), target->Position());
}

void FakeIntroTarget::OnDestroy()
{
    // Needed when the hero never entered; after an entry the handler has already dropped its
    // subscription.
    if (Triggers::PlayerTrigger* trigger = _triggerToActivate.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void FakeIntroTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_triggerToActivate", _triggerToActivate);
    visitor("_mission", _mission);
    visitor("_optionalMoveTarget", _optionalMoveTarget);
    visitor("_delayBeforeChangeTarget", _delayBeforeChangeTarget);
}

} // namespace Quorvane::Level::Intro
