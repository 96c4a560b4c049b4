#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/level/Environment/RotationType.h"
#include "game/level/Environment/SplineFollowItem.h"

#include <vector>

namespace engine
{
class SplineContainer;
class Transform;
} // namespace engine

namespace Quorvane::Environment
{

// Moves every child of `_movingObjectsParent` endlessly along the first spline of `_spline` (from its end back
// to its start), each at its own random speed and sideways offset, in the parent's plane (local height 0); the
// children start spread evenly along the spline. They either keep a random start rotation or turn along the
// spline.
class ObjectsFollowSpline final : public engine::Component
{
public:
    // Once, at the start (later calls do nothing): makes and places the items. Without a spline of some length
    // or a parent it logs and throws, naming the field.
    void Initialize();

    bool IsRandomRotation() const { return _rotationType == RotationType::Random; }
    // Each axis uniform between the minimum and the maximum start rotation.
    engine::Vector3 RandomStartRotation() const;
    const std::vector<SplineFollowItem>& MovingObjects() const { return _movingObjects; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void MoveItem(SplineFollowItem& item, float deltaTime, bool applyRotation) const;

    engine::Ref<engine::SplineContainer> _spline;
    // [Units: wu] [Limit: >= 0]
    float _maxOffsetFromSpline = 2.0f;
    // [Units: wu/s]
    Helpers::RangeFloat _speedRange{0.2f, 2.0f};
    engine::Ref<engine::Transform> _movingObjectsParent;
    RotationType _rotationType = RotationType::Random;
    // [Units: °]
    engine::Vector3 _minStartRotation{0.0f, 0.0f, 0.0f};
    engine::Vector3 _maxStartRotation{0.0f, 360.0f, 0.0f};
    // [Units: °] applied in the object's own frame on top of the spline's rotation.
    engine::Vector3 _additionalRotation{0.0f};
    std::vector<SplineFollowItem> _movingObjects;
    // `_spline`, or the container on this object when it is empty.
    engine::Ref<engine::SplineContainer> _container;
    float _length = 0.0f;
    bool _initialized = false;
};

} // namespace Quorvane::Environment
