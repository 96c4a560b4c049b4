/*
 * Flies items along designer-set curves, using one pooled animation state per flight.
 * OnInitialized writes the settings to a template animation and then creates the pool.
 * MoveItemInternal takes a state, SetUp aims and starts it, and MoveStateEnded gives it back and
 * announces the arrival. A re-aim runs SetUp again on the state already in flight.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/PooledItemsMover.h"
#include "game/economy/WorldResources/Contracts/VerticalMovementType.h"

#include <algorithm>

namespace Quorvane::WorldResources
{

// One flight per item along designer curves, from the item's pose when it starts to a target in the parent's
// local space.
template <class T> class ItemsMoverCurved final : public PooledItemsMover<T>
{
    using Base = PooledItemsMover<T>;
    using MoveState = typename Base::MoveState;

public:
    using VerticalMovementType = WorldResources::VerticalMovementType;
    static constexpr float DEFAULT_SCALE_MULTIPLIER = 1.0f;

    ItemsMoverCurved() = default;
    // The ItemsMover base copies neither parent nor initialised flag, so a new copy needs its own
    // Initialize call.
    ItemsMoverCurved(const ItemsMoverCurved& other) : Base(other) { CopySettings(other); }
    ItemsMoverCurved& operator=(const ItemsMoverCurved& other)
    {
        Base::operator=(other);
        CopySettings(other);
        return *this;
    }

    // Re-aims a flying item from where it is, with the time it had left, so that it still lands when it would have;
    // an item at rest starts a new flight.
    void ChangeMovingItemTargetPosition(T& item, const engine::Vector3& localTargetPosition,
                                        const engine::Quaternion& targetRotation) override
    {
        MoveState* state = Base::FindState(item);
        if (!state)
        {
            MoveItemInternal(item, localTargetPosition, targetRotation);
            return;
        }
        // Read before SetUp overwrites the time: a 0.8 s flight that is a quarter through has 0.75
        // x 0.8 = 0.6 s left. Passing it as both ends of the range fixes the duration.
        const float remaining = (1.0f - state->animation.PassedT()) * state->animation.AnimationTime();
        SetUp(*state, localTargetPosition, targetRotation, engine::Vector2{remaining, remaining});
    }

    void SetAnimationTime(float minSeconds, float maxSeconds)
    {
        // The two may come in either order, as TimeRange sorts them. Flights already under way
        // keep their time.
        _minAnimationTime = minSeconds;
        _maxAnimationTime = maxSeconds;
    }
    void SetPreferedVerticalMovement(VerticalMovementType type) { _preferedVerticalMovement = type; }
    // Belongs before Initialize, which writes the curve to the template; later on, SetUp assigns a
    // Y curve only when a state changes its curve set.
    void SetPositionCurveY(engine::AnimationCurve curve) { _positionCurveY = std::move(curve); }
    void SetTargetScaleMultiplier(float multiplier) { _targetScaleMultiplier = multiplier; }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_minAnimationTime", _minAnimationTime);
        visitor("_maxAnimationTime", _maxAnimationTime);
        visitor("_positionCurveXZ", _positionCurveXZ);
        visitor("_positionCurveY", _positionCurveY);
        visitor("_preferedVerticalMovement", _preferedVerticalMovement);
        visitor("_rotationCurve", _rotationCurve);
        visitor("_targetScaleMultiplier", _targetScaleMultiplier);
        visitor("_scaleCurve", _scaleCurve);
    }

protected:
    void OnInitialized() override
    {
        Helpers::UberTransformLocalAnimation& example = Base::MoveExample();
        example.SetUpdatePosition(true);
        example.SetUpdateRotation(true);
        example.SetAnimationTimeRange(TimeRange());
        example.SetPositionCurveXZ(_positionCurveXZ);
        example.SetPositionCurveY(_positionCurveY);
        example.SetRotationCurve(_rotationCurve);
        example.SetScaleCurve(_scaleCurve);
        // The template has to be complete by now: SetUp later sets time, pose, Y curve and scale,
        // but not the XZ, rotation or scale curves.
        Base::CreatePool();
    }

    void MoveItemInternal(T& item, const engine::Vector3& targetPosition,
                          const engine::Quaternion& targetRotation) override
    {
        MoveState& state = Base::TakeState(item);
        SetUp(state, targetPosition, targetRotation, TimeRange());
    }

    void MoveStateEnded(MoveState& state) override
    {
        const int index = Base::IndexOf(state);
        // A state that is no longer among the active flights has nothing to return, so no arrival
        // is announced.
        if (index < 0)
            return;
        // The state is given back before the event is raised, so a handler can send the same item
        // off again. Without an item nothing is raised.
        if (T* item = Base::ReturnState(index))
            Base::RaiseItemMovedToDestination(*item);
    }

private:
    // Kept in a state's curveSet to tell which Y curve its animation holds at present.
    static constexpr int AuthoredCurveSet = 0;
    static constexpr int EaseInOutCurveSet = 1;

    engine::Vector2 TimeRange() const
    {
        // Settings entered the wrong way round still work: 0.8 and 0.3 become the range 0.3 to
        // 0.8.
        return {std::min(_minAnimationTime, _maxAnimationTime), std::max(_minAnimationTime, _maxAnimationTime)};
    }

    // Shared by new flights, which pass the configured time range, and re-aimed ones, which pass
    // the time left.
    void SetUp(MoveState& state, const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
               const engine::Vector2& timeRange)
    {
        Helpers::UberTransformLocalAnimation& animation = state.animation;
        animation.SetAnimationTimeRange(timeRange);
        Base::SetPose(state, targetPosition, targetRotation);

        // Read after SetPose, because the comparisons below need the start height of this flight.
        const float startY = animation.StartLocalPosition().y;
        bool easeInOutY = false;
        // The authored Y curve serves the preferred direction and plain easing the other. From
        // height 1, DownToTop keeps the authored curve for a target at 3 but eases to 1 or 0;
        // TopToDown eases to 3 and keeps the authored curve for 1 or 0. A level flight thus counts
        // as going down, and Both never eases.
        if (_preferedVerticalMovement == VerticalMovementType::DownToTop)
            easeInOutY = !(targetPosition.y > startY);
        else if (_preferedVerticalMovement == VerticalMovementType::TopToDown)
            easeInOutY = targetPosition.y > startY;
        const int curveSet = easeInOutY ? EaseInOutCurveSet : AuthoredCurveSet;
        // A state keeps its Y curve between flights, so it must be switched back as well as over;
        // comparing first avoids copying a curve it already holds.
        if (state.curveSet != curveSet)
        {
            animation.SetPositionCurveY(easeInOutY ? EaseInOutCurve() : _positionCurveY);
            state.curveSet = curveSet;
        }

        const bool scaling = _targetScaleMultiplier != DEFAULT_SCALE_MULTIPLIER;
        // Set in both cases, so that a reused state does not carry over the choice of its last
        // flight.
        animation.SetUpdateScale(scaling);
        if (scaling)
        {
            // The target is measured from the item's scale at this moment: 2 with a multiplier of
            // 0.5 ends at 1.
            const engine::Vector3 startScale = animation.TransformTarget()->LocalScale();
            animation.SetStartScale(startScale);
            animation.SetTargetScale(startScale * _targetScaleMultiplier);
        }
        // Comes last, once time, pose, curves and scale are all in place.
        animation.StartAnimation();
    }

    static const engine::AnimationCurve& EaseInOutCurve()
    {
        static const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        return curve;
    }

    // Copied by hand: a new setting has to be added here and in Reflect, or copies would keep its
    // default.
    void CopySettings(const ItemsMoverCurved& other)
    {
        _minAnimationTime = other._minAnimationTime;
        _maxAnimationTime = other._maxAnimationTime;
        _positionCurveXZ = other._positionCurveXZ;
        _positionCurveY = other._positionCurveY;
        _preferedVerticalMovement = other._preferedVerticalMovement;
        _rotationCurve = other._rotationCurve;
        _targetScaleMultiplier = other._targetScaleMultiplier;
        _scaleCurve = other._scaleCurve;
    }

    // Flight duration range. [Units: s] [Limit: >= 0]
    float _minAnimationTime = 0.5f;
    float _maxAnimationTime = 0.5f;
    engine::AnimationCurve _positionCurveXZ = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _positionCurveY = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    VerticalMovementType _preferedVerticalMovement = VerticalMovementType::Both;
    engine::AnimationCurve _rotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Target scale = start scale x this; 1 leaves the scale alone.
    float _targetScaleMultiplier = DEFAULT_SCALE_MULTIPLIER;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Quorvane::WorldResources
