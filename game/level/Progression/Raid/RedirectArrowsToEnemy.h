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
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Level::Progression
{
class KillSquadProgressionTarget;
class ProgressTarget;
} // namespace Quorvane::Level::Progression

namespace Quorvane::Level::Progression::Raid
{

// Points the ground arrows from the hero at the squad a kill-the-squad step asks to wipe out, while the step is
// active: at its leader, or, without one, at its first soldier. Active at the first frame, the step also switches
// the arrows' follower off; every death of a member switches it back on and, when the dead one was the pointed one
// (or none was), points at the next. A step done already is left alone.
//
// The follower's pointing at a newly shown step comes before the step's activation, so these arrows replace it.
class RedirectArrowsToEnemy final : public engine::Component
{
public:
    Combat::CharacterCombat* CurrentTarget() const { return _currentTarget.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its step, or a scene without the arrows or their follower, is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnBecameActiveTarget(ProgressTarget& target);
    void OnMemberDied(Combat::CharacterCombat& member);
    void PointAtEnemy();

    engine::Ref<KillSquadProgressionTarget> _killSquadTarget;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowToLevelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Combat::CharacterCombat> _currentTarget;
    bool _subscribed = false;
};

} // namespace Quorvane::Level::Progression::Raid
