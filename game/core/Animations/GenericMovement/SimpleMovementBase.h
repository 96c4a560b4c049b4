#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class FieldVisitor;
class Transform;
} // namespace engine

namespace Quorvane::Environment::SimpleMovement
{

// Drives one object's world position and rotation toward a target pose that its owner may change every
// frame. The owner calls UpdateMovement from its own per-frame work.
class SimpleMovementBase
{
public:
    virtual ~SimpleMovementBase() = default;

    // Binds the transform; until MoveTo the object stays where it is.
    void Initialize(engine::Transform& transform);

    virtual void OnInitialized(engine::Transform& transform) = 0;
    virtual void UpdateMovement(float deltaTime) = 0;
    // Stores the target pose (world space); moves nothing by itself.
    virtual void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;

protected:
    engine::Transform* MovedTransform() const { return _transform.Get(); }

private:
    engine::Ref<engine::Transform> _transform;
};

} // namespace Quorvane::Environment::SimpleMovement
