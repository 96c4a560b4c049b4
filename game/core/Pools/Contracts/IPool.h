#pragma once

namespace Quorvane::Pool
{

// Hands items out; null when it has none to give.
template <class T> class IPool
{
public:
    virtual ~IPool() = default;
    virtual T* GetItem() = 0;
};

} // namespace Quorvane::Pool
