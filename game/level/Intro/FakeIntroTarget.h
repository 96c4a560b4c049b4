#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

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

// A goal of the intro beside the progression, met once a scene load when the hero walks into `_triggerToActivate`:
// the ground arrows point from him to `_optionalMoveTarget` `_delayBeforeChangeTarget` later, or, without one, are
// all hidden at once; the mission panel shows `_mission` (unless it is current already), or hides without one. The
// arrows' automatic following of the progression is left as it is.
class FakeIntroTarget final : public engine::Component
{
public:
    bool Activated() const { return _activated; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its trigger is a configuration error; a scene without a mission panel on its main canvas
    // is accepted with a warning, and then only the arrows change.
    void Start() override;
    void OnDestroy() override;

private:
    void OnHeroEntered(Characters::Player& hero);
    void PointArrows();

    engine::Ref<Triggers::PlayerTrigger> _triggerToActivate;
    engine::Ref<Quorvane::Progression::MissionData> _mission;
    engine::Ref<engine::Transform> _optionalMoveTarget;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeChangeTarget = 0.2f;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionDisplay;
    engine::Ref<Characters::Player> _hero;
    bool _activated = false;
};

} // namespace Quorvane::Level::Intro
