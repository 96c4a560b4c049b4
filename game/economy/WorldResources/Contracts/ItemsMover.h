#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Quorvane::WorldResources
{

// Flies items (components) to targets in one parent node's local space. The owner initialises it once with the
// parent and ticks it with the scaled frame time; every visible transfer of an item is such a flight.
//
// Contract: MoveItemTo reparents the item under the parent keeping its world pose, then flies it;
// ItemMovedToDestination is raised once per finished flight, after the flight's state is free again, so a handler
// may start, stop or re-aim flights (this one's item included). A stopped flight leaves its item where it is and
// raises nothing. Copying a mover copies its designer-set shape, never its flights.
template <class T> class ItemsMover
{
public:
    virtual ~ItemsMover() = default;

    // Once only; a second call is ignored.
    void Initialize(engine::Transform* parent)
    {
        if (_initialized)
            return;
        _initialized = true;
        _parent.Reset(parent);
        OnInitialized();
    }
    bool Initialized() const { return _initialized; }
    engine::Transform* Parent() const { return _parent.Get(); }

    void MoveItemTo(T& item, const engine::Vector3& localTargetPosition, const engine::Quaternion& targetRotation)
    {
        item.GetTransform().SetParent(_parent.Get(), true);
        MoveItemInternal(item, localTargetPosition, targetRotation);
    }

    engine::Vector3 WorldPositionToLocal(const engine::Vector3& worldPosition) const
    {
        const engine::Transform* parent = _parent.Get();
        return parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }

    engine::Event<T&>& ItemMovedToDestination() { return _itemMovedToDestination; }

    virtual int MovingItemsCount() const = 0;
    // With the scaled frame time. [Units: s]
    virtual void UpdateItemMove(float deltaTime) = 0;
    // The item of the index-th active flight, oldest first; null outside the flights.
    virtual T* GetItem(int index) const = 0;
    virtual bool ItemIsMoving(const T& item) const = 0;
    // Searched from the newest flight; index -1 when the item is not flying.
    virtual bool ItemIsMoving(const T& item, int& index) const = 0;
    virtual void StopItemMovingByIndex(int index) = 0;
    virtual void StopItemMoving(const T& item) = 0;
    // An item at rest starts a new flight; a flying one is re-aimed (how, the kind says).
    virtual void ChangeMovingItemTargetPosition(T& item, const engine::Vector3& localTargetPosition,
                                                const engine::Quaternion& targetRotation) = 0;

protected:
    ItemsMover() = default;
    ItemsMover(const ItemsMover&) {}
    ItemsMover& operator=(const ItemsMover&) { return *this; }

    virtual void OnInitialized() = 0;
    virtual void MoveItemInternal(T& item, const engine::Vector3& targetPosition,
                                  const engine::Quaternion& targetRotation) = 0;

    void RaiseItemMovedToDestination(T& item) { _itemMovedToDestination.Raise(item); }

private:
    engine::Ref<engine::Transform> _parent;
    bool _initialized = false;
    engine::Event<T&> _itemMovedToDestination;
};

} // namespace Quorvane::WorldResources
