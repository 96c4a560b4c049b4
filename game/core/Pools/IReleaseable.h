#pragma once

#include "engine/core/Event.h"

namespace Quorvane::Core::Pools
{

// Raised by an item with itself when its use ends.
// TODO(integration): becomes the allocation-free event of Core/Events once it lands.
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

} // namespace Quorvane::Core::Pools
