#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Pool
{

// Raised by an item with itself when its use ends. An engine event rather than a NonAllocEvent: its handler
// owns a share of the pool's liveness flag, so an item released after its pool is gone finds nobody instead
// of a dangling receiver. Raising it allocates nothing; subscribing happens once, when the item is made. Items
// whose release listeners run newest first raise it with RaiseLastToFirst.
template <class T> using ReleasedEvent = engine::Event<T&>;

// An item that ends its own use: Release() switches off what it needs to (logic, particles), as a rule
// deactivates its object, and then raises Released with itself. A stack pool listens to Released.
template <class T> class IReleaseable
{
public:
    virtual ~IReleaseable() = default;
    virtual ReleasedEvent<T>& Released() = 0;
    virtual void Release() = 0;
};

} // namespace Quorvane::Pool
