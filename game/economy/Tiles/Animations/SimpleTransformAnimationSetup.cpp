/*
 * Builds and owns the tweens of one transform or of its direct children, from serialized offsets
 * and factors. Either list getter triggers the build, which runs once and fills both the owning
 * list and the list of interface references. Each tween is computed from the pose its transform
 * has at that moment, so later changes to the fields, the children or the pose do not rebuild it.
 */
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimation.h"

namespace Quorvane::Tiles::Animations
{
namespace
{

// Below this squared length an offset counts as none.
constexpr float DIFFERENCE_TOLERANCE = 9.99999944e-11f;

// Compares squared lengths and needs no root: the limit of about 1e-10 stands for a length of
// about 1e-5. An offset of 0.001 squares to 1e-6 and counts; one of 0.000001 squares to 1e-12 and
// does not.
bool Differs(const engine::Vector3& value, const engine::Vector3& reference)
{
    const engine::Vector3 d = value - reference;
    return d.x * d.x + d.y * d.y + d.z * d.z >= DIFFERENCE_TOLERANCE;
}

} // namespace

SimpleTransformAnimationSetup::SimpleTransformAnimationSetup()
    : _positionCurveXZ(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)), _positionCurveY(_positionCurveXZ),
      _rotationCurve(_positionCurveXZ), _scaleCurve(_positionCurveXZ)
{
}

// Defined here because the header only forward-declares SimpleTransformAnimation, and unique_ptr
// needs the complete type to delete it.
SimpleTransformAnimationSetup::~SimpleTransformAnimationSetup() = default;

// Counts the current children, not the built list, so it works before the build but can differ
// from the list if children are added or removed afterwards.
int SimpleTransformAnimationSetup::AnimationsCount() const
{
    return _animationType == AnimationType::OnlyParent ? 1 : GetTransform().ChildCount();
}

const std::vector<engine::Ref<IAnimation>>& SimpleTransformAnimationSetup::GetAllAnimations()
{
    BuildIfNeeded();
    return _animationRefs;
}

const std::vector<std::unique_ptr<SimpleTransformAnimation>>& SimpleTransformAnimationSetup::AllTransformAnimations()
{
    BuildIfNeeded();
    return _allAnimations;
}

void SimpleTransformAnimationSetup::BuildIfNeeded()
{
    // A flag and not a test for an empty list: a setup without children builds an empty list,
    // which would otherwise be built again on every call.
    if (_built)
        return;
    _built = true;
    engine::Transform& own = GetTransform();
    if (_animationType == AnimationType::OnlyParent)
        _allAnimations.push_back(CreateAnimation(own));
    else
        for (int i = 0; i < own.ChildCount(); ++i)
            _allAnimations.push_back(CreateAnimation(*own.GetChild(i)));
    _animationRefs.reserve(_allAnimations.size());
    // These references do not own the tweens. They point at the objects held by _allAnimations,
    // which stay in place even if that vector moves its pointers.
    for (const auto& animation : _allAnimations)
        _animationRefs.emplace_back(static_cast<IAnimation*>(animation.get()));
}

std::unique_ptr<SimpleTransformAnimation>
SimpleTransformAnimationSetup::CreateAnimation(engine::Transform& transform) const
{
    auto animation = std::make_unique<SimpleTransformAnimation>(transform, _animationTime, _activateObjectIfDisabled,
                                                                _disableObjectsOnAnimationEnd, _priority);
    // Takes effect at build time, on the first getter call, not when the tween starts to play.
    if (_disableObjectsOnStart)
        transform.GetGameObject().SetActive(false);

    animation->SetPositionCurve(_positionCurveXZ, _positionCurveY);
    const engine::Vector3 position = transform.LocalPosition();
    // With a local position of (1, 0, 0) and only a start offset of (0, 5, 0), the tween runs from
    // (1, 5, 0) to (1, 0, 0), the end the constructor filled in.
    if (Differs(_addToStartPosition, engine::Vector3{0.0f}))
        animation->SetStartPosition(position + _addToStartPosition);
    if (Differs(_addToTargetPosition, engine::Vector3{0.0f}))
        animation->SetTargetPosition(position + _addToTargetPosition);

    animation->SetRotationCurve(_rotationCurve);
    const engine::Quaternion rotation = transform.LocalRotation();
    // The offset is the right-hand factor, so it turns about the transform's own axes, not those
    // of its parent.
    if (Differs(_addToStartRotation, engine::Vector3{0.0f}))
        animation->SetStartRotation(rotation * engine::Quat::Euler(_addToStartRotation));
    if (Differs(_addToTargetRotation, engine::Vector3{0.0f}))
        animation->SetTargetRotation(rotation * engine::Quat::Euler(_addToTargetRotation));

    animation->SetScaleCurve(_scaleCurve);
    const engine::Vector3 scale = transform.LocalScale();
    // Compared with one, not zero, because a factor of one is what changes nothing. A scale of 2
    // with a start factor of 0 grows from 0 to 2.
    if (Differs(_startScaleMultiplyer, DEFAULT_SCALE_MULTIPLYER))
        animation->SetStartScale(scale * _startScaleMultiplyer);
    if (Differs(_targetScaleMultiplyer, DEFAULT_SCALE_MULTIPLYER))
        animation->SetTargetScale(scale * _targetScaleMultiplyer);
    return animation;
}

void SimpleTransformAnimationSetup::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_priority", _priority);
    visitor("_additionalDelayBetweenAnimations", _additionalDelayBetweenAnimations);
    visitor("_activateObjectIfDisabled", _activateObjectIfDisabled);
    visitor("_disableObjectsOnStart", _disableObjectsOnStart);
    visitor("_disableObjectsOnAnimationEnd", _disableObjectsOnAnimationEnd);
    visitor("_animationTime", _animationTime);
    visitor("_animationType", _animationType);
    visitor("_positionCurveXZ", _positionCurveXZ);
    visitor("_positionCurveY", _positionCurveY);
    visitor("_addToStartPosition", _addToStartPosition);
    visitor("_addToTargetPosition", _addToTargetPosition);
    visitor("_rotationCurve", _rotationCurve);
    visitor("_addToStartRotation", _addToStartRotation);
    visitor("_addToTargetRotation", _addToTargetRotation);
    visitor("_scaleCurve", _scaleCurve);
    visitor("_startScaleMultiplyer", _startScaleMultiplyer);
    visitor("_targetScaleMultiplyer", _targetScaleMultiplyer);
}

} // namespace Quorvane::Tiles::Animations
