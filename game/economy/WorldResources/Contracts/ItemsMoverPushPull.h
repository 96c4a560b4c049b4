#pragma once

#include "engine/core/Random.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/MovingItemData.h"
#include "game/economy/WorldResources/Contracts/PooledItemsMover.h"

namespace Quorvane::WorldResources
{

// Two phases per item: pushed out from the centre to a random side, a little up and to a random rotation, then
// pulled in to the target. ItemMovedToDestination comes after the pull.
template <class T> class ItemsMoverPushPull final : public PooledItemsMover<T>
{
    using Base = PooledItemsMover<T>;
    using MoveState = typename Base::MoveState;

public:
    ItemsMoverPushPull() = default;
    ItemsMoverPushPull(const ItemsMoverPushPull& other) : Base(other) { CopySettings(other); }
    ItemsMoverPushPull& operator=(const ItemsMoverPushPull& other)
    {
        Base::operator=(other);
        CopySettings(other);
        return *this;
    }

    // A flying item goes straight into its pull toward the given target; the target remembered for later pulls
    // stays as it was. An item at rest starts a new push.
    void ChangeMovingItemTargetPosition(T& item, const engine::Vector3& localTargetPosition,
                                        const engine::Quaternion& targetRotation) override
    {
        MoveState* state = Base::FindState(item);
        if (!state)
        {
            MoveItemInternal(item, localTargetPosition, targetRotation);
            return;
        }
        SetUp(*state, localTargetPosition, targetRotation, _toCenterMoveData, PullPhase);
    }

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("_distanceFromCenter", _distanceFromCenter);
        visitor("_maxAddToY", _maxAddToY);
        visitor("_fromCenterMoveData", _fromCenterMoveData);
        visitor("_toCenterMoveData", _toCenterMoveData);
    }

protected:
    void OnInitialized() override
    {
        Base::MoveExample().SetUpdatePosition(true);
        Base::MoveExample().SetUpdateRotation(true);
        Base::CreatePool();
    }

    void MoveItemInternal(T& item, const engine::Vector3& targetPosition,
                          const engine::Quaternion& targetRotation) override
    {
        MoveState& state = Base::TakeState(item);
        _targetPosition = targetPosition;
        _targetRotation = targetRotation;
        // Each flight keeps its own target: a later MoveItemTo must not pull earlier items to its place.
        state.targetPosition = targetPosition;
        state.targetRotation = targetRotation;

        engine::Vector3 direction = engine::Random::OnUnitSphere();
        direction.y = 0.0f;
        const float length = engine::Vec::Magnitude(direction);
        direction = length > 1e-5f ? direction / length : engine::Vector3{0.0f};
        const float addToY = engine::Random::Range(0.0f, _maxAddToY);
        const engine::Vector3 pushTarget =
            targetPosition + direction * _distanceFromCenter + engine::Vector3{0.0f, addToY, 0.0f};
        SetUp(state, pushTarget, engine::Random::RotationUniform(), _fromCenterMoveData, PushPhase);
    }

    void MoveStateEnded(MoveState& state) override
    {
        if (state.phase == PushPhase)
        {
            SetUp(state, state.targetPosition, state.targetRotation, _toCenterMoveData, PullPhase);
            return;
        }
        const int index = Base::IndexOf(state);
        if (index < 0)
            return;
        if (T* item = Base::ReturnState(index))
            Base::RaiseItemMovedToDestination(*item);
    }

private:
    static constexpr int PushPhase = 0;
    static constexpr int PullPhase = 1;

    // A phase's curves are the curve set of that number.
    void SetUp(MoveState& state, const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
               const MovingItemData& data, int phase)
    {
        Helpers::UberTransformLocalAnimation& animation = state.animation;
        if (state.curveSet != phase)
        {
            animation.SetPositionCurveXZ(data.PositionCurveXZ);
            animation.SetPositionCurveY(data.PositionCurveY);
            animation.SetRotationCurve(data.RotationCurve);
            animation.SetScaleCurve(data.ScaleCurve);
            state.curveSet = phase;
        }
        state.phase = phase;
        animation.SetAnimationTimeRange(data.AnimationTimeRange());
        Base::SetPose(state, targetPosition, targetRotation);
        const bool scaling = data.TargetScaleMultiplier != 1.0f;
        animation.SetUpdateScale(scaling);
        if (scaling)
        {
            const engine::Vector3 startScale = animation.TransformTarget()->LocalScale();
            animation.SetStartScale(startScale);
            animation.SetTargetScale(startScale * data.TargetScaleMultiplier);
        }
        animation.StartAnimation();
    }

    void CopySettings(const ItemsMoverPushPull& other)
    {
        _distanceFromCenter = other._distanceFromCenter;
        _maxAddToY = other._maxAddToY;
        _fromCenterMoveData = other._fromCenterMoveData;
        _toCenterMoveData = other._toCenterMoveData;
    }

    // Horizontal push distance. [Units: wu]
    float _distanceFromCenter = 1.0f;
    // Most extra height of the push. [Units: wu] [Limit: >= 0]
    float _maxAddToY = 1.0f;
    MovingItemData _fromCenterMoveData;
    MovingItemData _toCenterMoveData;
    engine::Vector3 _targetPosition{0.0f};
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quorvane::WorldResources
