#pragma once

#include "engine/core/Ref.h"
#include "game/core/Pools/ChainPoolCached.h"
#include "game/core/Pools/Contracts/IFactory.h"
#include "game/core/Pools/Contracts/IPool.h"

#include <functional>
#include <vector>

namespace Quorvane::Pool
{

// A ring of items that it makes itself, all at once in Initialize, and hands out in turn for the rest of the
// scene without taking any back.
template <class T> class ChainPool final : public IPool<T>
{
public:
    explicit ChainPool(int itemsCount) : _itemsCount(itemsCount) {}

    // Each item in slot order: made by the factory, then given to actionOnCreate (may be empty).
    void Initialize(IFactory<T>& factory, const std::function<void(T&)>& actionOnCreate = {})
    {
        std::vector<engine::Ref<T>> createdItems;
        createdItems.reserve(static_cast<std::size_t>(_itemsCount > 0 ? _itemsCount : 0));
        for (int i = 0; i < _itemsCount; ++i)
        {
            T& item = factory.CreateNewItem();
            if (actionOnCreate)
                actionOnCreate(item);
            createdItems.emplace_back(&item);
        }
        _createdItems = ChainPoolCached<T>(std::move(createdItems));
    }

    // Null, after an error, when the ring holds no item.
    T* GetItem() override { return _createdItems.GetItem(); }
    void IncreaseIndex() { _createdItems.IncreaseIndex(); }

    T* Template() const { return _template.Get(); }

private:
    engine::Ref<T> _template;
    int _itemsCount = 0;
    ChainPoolCached<T> _createdItems;
};

} // namespace Quorvane::Pool
