#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{

// Makes its transform follow another transform's tilt about X, seen from its own parent, smoothly and the
// short way round; a tilt below `NAN_TRESHOLD` is taken as none.
class TransformMoveToLocalTarget : public engine::Component
{
public:
    static constexpr float NAN_TRESHOLD = 0.1f; // [Units: degrees]

    float CurrentRotation() const { return _currentRotation; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _targetToReach;
    float _rotateSmoothTime = 0.5f; // [Units: s]
    float _currentRotation = 0.0f;  // [Units: degrees]
    float _rotationVelocity = 0.0f;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::Transform> _parent;
};

} // namespace Quorvane::Characters
