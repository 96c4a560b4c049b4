#pragma once

#include "engine/core/Ref.h"
#include "game/level/Intro/CutSceneStateBase.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Environment
{
class CarryableCart;
}

namespace Quorvane::Level::Intro
{

// The hero pushes the cart from `_startPoint` to `_targetPoint`: on entry he stands at the start (facing its
// forward) with the cart in front of him and walks to the target; the state completes once he stands within
// `_distanceToCountAsFinished` of it on the ground plane (height ignored).
class MoveWithCartToTargetState final : public CutSceneStateBase
{
public:
    void Setup(Characters::Player& player, Environment::CarryableCart& cart);

    void StateEntered() override;
    void StateUpdated(float deltaTime) override;
    void StateExited() override {}

    void Reflect(engine::FieldVisitor& visitor);

private:
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _targetPoint;
    // [Units: wu] [Limit: >= 0]
    float _distanceToCountAsFinished = 0.2f;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Environment::CarryableCart> _cart;
};

} // namespace Quorvane::Level::Intro
