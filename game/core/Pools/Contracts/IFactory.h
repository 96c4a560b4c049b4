#pragma once

namespace Quorvane::Pool
{

// Makes one new item.
template <class T> class IFactory
{
public:
    virtual ~IFactory() = default;
    virtual T& CreateNewItem() = 0;
};

} // namespace Quorvane::Pool
