#pragma once

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/economy/WorldResources/Contracts/ItemsMover.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::WorldResources
{

// What the two movers share: the active flights in order of start, each one pooled move state (a local-transform
// tween of the item's node) made as a copy of one template, and the walk that advances them.
template <class T> class PooledItemsMover : public ItemsMover<T>
{
public:
    static constexpr int InitialPoolCapacity = 10;
    static constexpr int MaxPooledStates = 10000;

    int MovingItemsCount() const override { return static_cast<int>(_movingItems.size()); }

    void UpdateItemMove(float deltaTime) override
    {
        _droppedStates.clear();
        // Newest first, so that a state that ends and leaves the list during its own update disturbs nothing.
        // An arrival handler may also stop other flights: the index is brought back into the list at each step.
        for (int i = MovingItemsCount() - 1; i >= 0; --i)
        {
            if (i >= MovingItemsCount())
                i = MovingItemsCount() - 1;
            if (i < 0)
                break;
            _movingItems[static_cast<std::size_t>(i)]->animation.Update(deltaTime);
        }
    }

    T* GetItem(int index) const override
    {
        if (index < 0 || index >= MovingItemsCount())
            return nullptr;
        return _movingItems[static_cast<std::size_t>(index)]->item.Get();
    }

    bool ItemIsMoving(const T& item) const override
    {
        int index = -1;
        return ItemIsMoving(item, index);
    }

    bool ItemIsMoving(const T& item, int& index) const override
    {
        for (int i = MovingItemsCount() - 1; i >= 0; --i)
            if (_movingItems[static_cast<std::size_t>(i)]->item.Get() == &item)
            {
                index = i;
                return true;
            }
        index = -1;
        return false;
    }

    void StopItemMovingByIndex(int index) override
    {
        if (index < 0 || index >= MovingItemsCount())
        {
            engine::Log::Error("Can't stop item flight " + std::to_string(index) + ": only " +
                               std::to_string(MovingItemsCount()) + " items are moving");
            return;
        }
        ReturnState(index);
    }

    void StopItemMoving(const T& item) override
    {
        int index = -1;
        if (ItemIsMoving(item, index))
            ReturnState(index);
    }

protected:
    struct MoveState
    {
        Core::Animations::UberTransformLocalAnimation animation;
        engine::Ref<T> item;
        // Which phase's end the state waits for (the push-pull mover has two).
        int phase = 0;
        // Which set of curves the tween holds (the kind decides what the number means, -1 none yet), so that
        // curves are copied only when a flight needs other ones.
        int curveSet = -1;
        // The push-pull mover's pull target of this flight.
        engine::Vector3 targetPosition{0.0f};
        engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    PooledItemsMover() = default;
    PooledItemsMover(const PooledItemsMover& other) : ItemsMover<T>(other) {}
    PooledItemsMover& operator=(const PooledItemsMover& other)
    {
        ItemsMover<T>::operator=(other);
        return *this;
    }

    // The template the pool copies; the kinds set it up in OnInitialized, then call CreatePool.
    Core::Animations::UberTransformLocalAnimation& MoveExample() { return _moveExample; }

    void CreatePool()
    {
        _moveItemsPool.reserve(InitialPoolCapacity);
        _movingItems.reserve(InitialPoolCapacity);
        for (int i = 0; i < InitialPoolCapacity; ++i)
            _moveItemsPool.push_back(CreateState());
    }

    // Called by a state's tween when its current phase ends.
    virtual void MoveStateEnded(MoveState& state) = 0;

    MoveState& TakeState(T& item)
    {
        std::unique_ptr<MoveState> state;
        if (_moveItemsPool.empty())
            state = CreateState();
        else
        {
            state = std::move(_moveItemsPool.back());
            _moveItemsPool.pop_back();
        }
        state->item.Reset(&item);
        state->phase = 0;
        state->animation.SetTransformTarget(&item.GetTransform());
        _movingItems.push_back(std::move(state));
        return *_movingItems.back();
    }

    MoveState* FindState(const T& item)
    {
        int index = -1;
        return ItemIsMoving(item, index) ? _movingItems[static_cast<std::size_t>(index)].get() : nullptr;
    }

    int IndexOf(const MoveState& state) const
    {
        for (int i = MovingItemsCount() - 1; i >= 0; --i)
            if (_movingItems[static_cast<std::size_t>(i)].get() == &state)
                return i;
        return -1;
    }

    // Takes the state off the active list and gives it back to the pool; returns its item.
    T* ReturnState(int index)
    {
        std::unique_ptr<MoveState> state = std::move(_movingItems[static_cast<std::size_t>(index)]);
        _movingItems.erase(_movingItems.begin() + index);
        T* item = state->item.Get();
        state->item.Reset();
        if (static_cast<int>(_moveItemsPool.size()) < MaxPooledStates)
            _moveItemsPool.push_back(std::move(state));
        else
            // Its tween may be calling us right now: it goes at the next update, not here.
            _droppedStates.push_back(std::move(state));
        return item;
    }

    // Sets a state's pose channels: start from the node's current local pose, target as given, rotations as Euler
    // angles brought into [0, 360).
    static void SetPose(MoveState& state, const engine::Vector3& targetPosition,
                        const engine::Quaternion& targetRotation)
    {
        Core::Animations::UberTransformLocalAnimation& animation = state.animation;
        const engine::Transform& node = *animation.TransformTarget();
        animation.SetStartLocalPosition(node.LocalPosition());
        animation.SetTargetLocalPosition(targetPosition);
        animation.SetStartRotation(Wrap360(engine::Quat::ToEuler(node.LocalRotation())));
        animation.SetTargetRotation(Wrap360(engine::Quat::ToEuler(targetRotation)));
    }

    static engine::Vector3 Wrap360(const engine::Vector3& degrees)
    {
        return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
    }
    static float Wrap360(float degrees)
    {
        float wrapped = std::fmod(degrees, 360.0f);
        if (wrapped < 0.0f)
            wrapped += 360.0f;
        return wrapped >= 360.0f ? 0.0f : wrapped;
    }

private:
    std::unique_ptr<MoveState> CreateState()
    {
        auto state = std::make_unique<MoveState>();
        state->animation = _moveExample.CreateCopy();
        MoveState* raw = state.get();
        // Set once for the state's whole life: replacing it while the tween calls it would be unsafe.
        state->animation.SetOnAnimationEndedAction([this, raw](Core::Animations::UberTransformLocalAnimation&)
                                                   { MoveStateEnded(*raw); });
        return state;
    }

    Core::Animations::UberTransformLocalAnimation _moveExample;
    std::vector<std::unique_ptr<MoveState>> _movingItems;
    std::vector<std::unique_ptr<MoveState>> _moveItemsPool;
    std::vector<std::unique_ptr<MoveState>> _droppedStates;
};

} // namespace Quorvane::WorldResources
