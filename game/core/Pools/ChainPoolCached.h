#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/Contracts/IPool.h"

#include <utility>
#include <vector>

namespace Quorvane::Pool
{

// A ring over a fixed set of items handed in: it hands them out in turn and never takes one back, so an
// item whose turn comes again is reused whether or not its last use has ended.
template <class T> class ChainPoolCached final : public IPool<T>
{
public:
    ChainPoolCached() = default;
    explicit ChainPoolCached(std::vector<engine::Ref<T>> items) : _items(std::move(items)) {}

    // Null, after an error, when the ring holds no item.
    T* GetItem() override
    {
        if (_items.empty())
        {
            engine::Log::Error("Trying To Get Item From Chain Pool Without Items! Nothing Handed Out");
            return nullptr;
        }
        T* item = _items[_currentIndex].Get();
        IncreaseIndex();
        return item;
    }

    // Skips the next item.
    void IncreaseIndex()
    {
        if (_items.empty())
            return;
        _currentIndex = (_currentIndex + 1) % _items.size();
    }

    int ItemsCount() const { return static_cast<int>(_items.size()); }

private:
    std::vector<engine::Ref<T>> _items;
    std::size_t _currentIndex = 0;
};

} // namespace Quorvane::Pool
