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

    int MovingItemsCount() const override { return _movingCount; }

    void UpdateItemMove(float deltaTime) override
    {
        _droppedStates.clear();
        // Closed up once holes make a quarter of the list, so that a frame's few landings cost no walk of their own.
        if ((_movingItems.size() - static_cast<std::size_t>(_movingCount)) * 4 > _movingItems.size())
            Compact();
        // Newest first. A state that ends during its own update leaves a hole, as do flights an arrival handler
        // stops; flights started meanwhile go to the end and wait for the next update.
        _walking = true;
        for (std::size_t i = _movingItems.size(); i-- > 0;)
            if (MoveState* state = _movingItems[i].get())
                state->animation.Update(deltaTime);
        _walking = false;
    }

    T* GetItem(int index) const override
    {
        const int slot = SlotOf(index);
        return slot >= 0 ? _movingItems[static_cast<std::size_t>(slot)]->item.Get() : nullptr;
    }

    bool ItemIsMoving(const T& item) const override { return FindSlot(item) >= 0; }

    bool ItemIsMoving(const T& item, int& index) const override
    {
        const int slot = FindSlot(item);
        index = -1;
        if (slot < 0)
            return false;
        index = 0;
        for (int i = 0; i < slot; ++i)
            if (_movingItems[static_cast<std::size_t>(i)])
                ++index;
        return true;
    }

    void StopItemMovingByIndex(int index) override
    {
        const int slot = SlotOf(index);
        if (slot < 0)
        {
            engine::Log::Error("Can't stop item flight " + std::to_string(index) + ": only " +
                               std::to_string(MovingItemsCount()) + " items are moving");
            return;
        }
        ReturnState(slot);
    }

    void StopItemMoving(const T& item) override
    {
        if (const int slot = FindSlot(item); slot >= 0)
            ReturnState(slot);
    }

protected:
    struct MoveState
    {
        Helpers::UberTransformLocalAnimation animation;
        engine::Ref<T> item;
        // Which phase's end the state waits for (the push-pull mover has two).
        int phase = 0;
        // Which set of curves the tween holds (the kind decides what the number means, -1 none yet), so that
        // curves are copied only when a flight needs other ones.
        int curveSet = -1;
        // The push-pull mover's pull target of this flight.
        engine::Vector3 targetPosition{0.0f};
        engine::Quaternion targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // Where the state stands in the list of flights; -1 while pooled.
        int slot = -1;
    };

    PooledItemsMover() = default;
    PooledItemsMover(const PooledItemsMover& other) : ItemsMover<T>(other) {}
    PooledItemsMover& operator=(const PooledItemsMover& other)
    {
        ItemsMover<T>::operator=(other);
        return *this;
    }

    // The template the pool copies; the kinds set it up in OnInitialized, then call CreatePool.
    Helpers::UberTransformLocalAnimation& MoveExample() { return _moveExample; }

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
        state->slot = static_cast<int>(_movingItems.size());
        _movingItems.push_back(std::move(state));
        ++_movingCount;
        return *_movingItems.back();
    }

    MoveState* FindState(const T& item)
    {
        const int slot = FindSlot(item);
        return slot >= 0 ? _movingItems[static_cast<std::size_t>(slot)].get() : nullptr;
    }

    // The state's slot for ReturnState, or -1 when it is not flying.
    int IndexOf(const MoveState& state) const { return state.slot; }

    // Takes the state at the slot off the active list and gives it back to the pool; returns its item. The slot is
    // left empty, so that no other flight moves (the list is closed up outside the walk of the flights).
    T* ReturnState(int slot)
    {
        std::unique_ptr<MoveState> state = std::move(_movingItems[static_cast<std::size_t>(slot)]);
        state->slot = -1;
        --_movingCount;
        if (!_walking && _movingCount * 2 < static_cast<int>(_movingItems.size()))
            Compact();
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
        Helpers::UberTransformLocalAnimation& animation = state.animation;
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
    // Closes the holes left by ended flights, keeping the order of the others.
    void Compact()
    {
        if (_movingCount == static_cast<int>(_movingItems.size()))
            return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _movingItems.size(); ++i)
            if (_movingItems[i])
            {
                _movingItems[i]->slot = static_cast<int>(kept);
                if (kept != i)
                    _movingItems[kept] = std::move(_movingItems[i]);
                ++kept;
            }
        _movingItems.resize(kept);
    }

    // The slot of the index-th flight (oldest first), or -1.
    int SlotOf(int index) const
    {
        if (index < 0 || index >= _movingCount)
            return -1;
        if (_movingCount == static_cast<int>(_movingItems.size()))
            return index;
        for (std::size_t i = 0; i < _movingItems.size(); ++i)
            if (_movingItems[i] && index-- == 0)
                return static_cast<int>(i);
        return -1;
    }

    // The newest flight of the item, or -1.
    int FindSlot(const T& item) const
    {
        for (std::size_t i = _movingItems.size(); i-- > 0;)
            if (_movingItems[i] && _movingItems[i]->item.Get() == &item)
                return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<MoveState> CreateState()
    {
        auto state = std::make_unique<MoveState>();
        state->animation = _moveExample.CreateCopy();
        MoveState* raw = state.get();
        // Set once for the state's whole life: replacing it while the tween calls it would be unsafe.
        state->animation.SetOnAnimationEndedAction([this, raw](Helpers::UberTransformLocalAnimation&)
                                                   { MoveStateEnded(*raw); });
        return state;
    }

    Helpers::UberTransformLocalAnimation _moveExample;
    // Oldest first; empty where a flight ended since the list was last closed up.
    std::vector<std::unique_ptr<MoveState>> _movingItems;
    int _movingCount = 0;
    bool _walking = false;
    std::vector<std::unique_ptr<MoveState>> _moveItemsPool;
    std::vector<std::unique_ptr<MoveState>> _droppedStates;
};

} // namespace Quorvane::WorldResources
