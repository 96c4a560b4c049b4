/*
 * Initialize checks the references, caches the spline's length and makes one item per child,
 * placing each at once; Update then advances the items every frame. Both go through MoveItem,
 * which turns a travelled distance into a local position and, when asked, a rotation. The length
 * divides in MoveItem, so it has to be above zero before any item exists.
 */
#include "game/level/Environment/ObjectsFollowSpline.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Splines/Contracts/SplineSampler.h"

#include <string>

namespace Quorvane::Environment
{

namespace
{
constexpr const char* Type = "ObjectsFollowSpline";
} // namespace

void ObjectsFollowSpline::Start()
{
    Initialize();
}

void ObjectsFollowSpline::Initialize()
{
    if (_initialized)
        return;
    engine::SplineContainer& container = Splines::SplineSampler::RequireContainer(*this, _spline, Type);
    if (container.SplineCount() == 0)
        Helpers::ThrowMisconfigured(*this, Type, "has a _spline container without splines");
    const engine::Spline& path = container.GetSpline(0);
    const float length = path.GetLength();
    // Written as a negated comparison so that a NaN length is refused as well as zero.
    if (!(length > 0.0f))
        Helpers::ThrowMisconfigured(*this, Type,
                                    "has a _spline of length " + std::to_string(length) +
                                        ": its objects would have nowhere to go");
    const engine::Transform* parent = _movingObjectsParent.Get();
    if (!parent)
        Helpers::ThrowMisconfigured(*this, Type, "has no _movingObjectsParent (whose children move)");
    // Set only after the last check: a call that threw leaves the component uninitialized, and a
    // later one checks again.
    _initialized = true;
    _container.Reset(&container);
    _length = length;
    const int count = parent->ChildCount();
    _movingObjects.clear();
    _movingObjects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        engine::Transform* child = parent->GetChild(i);
        SplineFollowItem& item = _movingObjects.emplace_back();
        item._transform.Reset(child);
        item._moveSpeed = _speedRange.RandomValue();
        item._offsetFromCenter = engine::Random::Range(-_maxOffsetFromSpline, _maxOffsetFromSpline);
        // A random rotation is set just once; MoveItem is then told to leave it alone, here and in
        // Update.
        if (IsRandomRotation())
            child->SetLocalEulerAngles(RandomStartRotation());
        // Divided by the count, not count - 1, because the path wraps: on a length of 12 four
        // children start at 0, 3, 6 and 9, and none at 12, where it would be level with the first.
        // With no children the loop never divides.
        item._passedDistance = _length * static_cast<float>(i) / static_cast<float>(count);
        // A zero time step places the child without advancing it, so it is on the path before the
        // first Update.
        MoveItem(item, 0.0f, !IsRandomRotation());
    }
}

engine::Vector3 ObjectsFollowSpline::RandomStartRotation() const
{
    return engine::Vector3{engine::Random::Range(_minStartRotation.x, _maxStartRotation.x),
                           engine::Random::Range(_minStartRotation.y, _maxStartRotation.y),
                           engine::Random::Range(_minStartRotation.z, _maxStartRotation.z)};
}

void ObjectsFollowSpline::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    const bool applyRotation = !IsRandomRotation();
    for (SplineFollowItem& item : _movingObjects)
        MoveItem(item, deltaTime, applyRotation);
}

void ObjectsFollowSpline::MoveItem(SplineFollowItem& item, float deltaTime, bool applyRotation) const
{
    item._passedDistance += item._moveSpeed * deltaTime;
    // The overshoot is carried over: on a length of 12, a distance of 12.2 becomes 0.2. A negative
    // speed wraps the other way, below. Each call wraps once, which is enough while a step is
    // shorter than the spline.
    if (item._passedDistance > _length)
        item._passedDistance -= _length;
    if (item._passedDistance < 0.0f)
        item._passedDistance += _length;
    engine::Transform* transform = item._transform.Get();
    const engine::SplineContainer* container = _container.Get();
    // A destroyed child is skipped, and the others go on moving.
    if (!transform || !container)
        return;
    engine::Vector3 position{0.0f};
    engine::Vector3 tangent{0.0f};
    engine::Vector3 up{0.0f};
    container->GetSpline(0).Evaluate(engine::Mathf::Clamp01(item._passedDistance / _length), position, tangent, up);
    // Perpendicular to both the path and its up vector. For a tangent along +z and up along +y it
    // is -x, so an offset of 2 moves a child from x = 4 to x = 2.
    const engine::Vector3 side = engine::Vec::Normalized(engine::Vec::Cross(tangent, up));
    transform->SetLocalPosition(engine::Vector3{position.x + side.x * item._offsetFromCenter, 0.0f,
                                                position.z + side.z * item._offsetFromCenter});
    // A zero tangent gives no direction to look in; the child then keeps the rotation it had.
    if (applyRotation && engine::Vec::SqrMagnitude(tangent) > 0.0f)
        transform->SetLocalRotation(engine::Quat::LookRotation(tangent, up) * engine::Quat::Euler(_additionalRotation));
}

void ObjectsFollowSpline::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_spline", _spline);
    visitor("_maxOffsetFromSpline", _maxOffsetFromSpline);
    visitor("_speedRange", _speedRange);
    visitor("_movingObjectsParent", _movingObjectsParent);
    visitor("_rotationType", _rotationType);
    visitor("_minStartRotation", _minStartRotation);
    visitor("_maxStartRotation", _maxStartRotation);
    visitor("_additionalRotation", _additionalRotation);
}

} // namespace Quorvane::Environment
