#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Progression
{
class MissionData;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::Level::Intro
{

// Leads the hero to an enemy squad beside the scene's steps: the first time he walks into `_triggerToActivate`
// the ground arrows run from him to the squad's leader (or, without one, its first soldier; with nobody left
// they are hidden), and the panel shows `_mission` unless it shows it already (no mission: the panel hides).
// From then on each member's death gives the arrows' follower back its automatic mode and, when the dead one was
// the pointed one, points at the next.
class FakeIntroRedirectArrowsToEnemy final : public engine::Component
{
public:
    Combat::CharacterCombat* CurrentTarget() const { return _currentTarget.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without its trigger or squad, or in a scene without the arrows, their follower or a main canvas with a
    // mission panel, it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Characters::Player& hero);
    void OnMemberDied(Combat::CharacterCombat& member);
    void PointAtSquadMember();

    engine::Ref<Triggers::PlayerTrigger> _triggerToActivate;
    engine::Ref<Combat::CombatSquad> _squadToKill;
    // May be none.
    engine::Ref<Quorvane::Progression::MissionData> _mission;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowToLevelProgression;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionDisplay;
    engine::Ref<Combat::CharacterCombat> _currentTarget;
    engine::Ref<Characters::Player> _player;
    bool _listensToDeaths = false;
};

} // namespace Quorvane::Level::Intro
