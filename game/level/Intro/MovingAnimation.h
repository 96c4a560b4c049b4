#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class Animator;
}

namespace Quorvane::Level::Intro
{

// A backdrop that plays one animator state each time it is switched on and drifts along its own forward
// direction at a steady speed (none at 0).
class MovingAnimation final : public engine::Component
{
public:
    float MoveSpeed() const { return _moveSpeed; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A state to play without an animator is a configuration error.
    void OnEnable() override;
    void Update() override;

private:
    // None: the animator is left as it is.
    std::string _animationName;
    // Along the object's forward direction, in world space. [Units: wu/s]
    float _moveSpeed = 0.0f;
    engine::Ref<engine::Animator> _animator;
};

} // namespace Quorvane::Level::Intro
