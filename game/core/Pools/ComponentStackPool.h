#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Pools/ComponentInitializableFactory.h"
#include "game/core/Pools/Contracts/IFactory.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvane::Pool
{

// A pool that owns its free items only, as a stack: it hands out the most recently freed item, and an item
// comes back by raising its own Released. Items that are out are not tracked; items are scene objects and
// go with their scene, the pool never destroys one.
// Items may be declared ahead of their pools: their contract is checked where a pool is set up.
template <class T> class ComponentStackPool final
{
public:
    ComponentStackPool() = default;
    ComponentStackPool(T* templateItem, int initialCount, engine::Transform* parent, bool disableEnableItems)
        : _template(templateItem), _initialCount(initialCount), _parent(parent), _disableEnableItems(disableEnableItems)
    {
    }
    ~ComponentStackPool()
    {
        // Items outlive their pool when the owner goes first; their later releases must find nobody.
        if (_self)
            *_self = nullptr;
    }
    ComponentStackPool(const ComponentStackPool&) = delete;
    ComponentStackPool& operator=(const ComponentStackPool&) = delete;

    // The usual way to make a pool: copies of the template, each given the construct callback (may be
    // empty) and then its own Initialize(), with the first items made at once.
    static std::unique_ptr<ComponentStackPool> CreateInitializableFast(T* templateItem, int initialCount,
                                                                       engine::Transform* parent,
                                                                       bool disableEnableItems,
                                                                       std::function<void(T&)> constructAction)
    {
        auto factory = std::make_unique<ComponentInitializableFactory<T>>(templateItem, std::move(constructAction));
        auto pool = std::make_unique<ComponentStackPool>(templateItem, initialCount, parent, disableEnableItems);
        pool->Initialize(std::move(factory));
        return pool;
    }

    // Call once, before the first GetItem: makes the first items, all of them free.
    void Initialize(std::unique_ptr<IFactory<T>> factory)
    {
        static_assert(std::derived_from<T, engine::Component> && std::derived_from<T, IResetable> &&
                          std::derived_from<T, IReleaseable<T>>,
                      "a stack pool's items are components that can be reset and released");
        _factory = std::move(factory);
        _self = std::make_shared<ComponentStackPool*>(this);
        _onReleasedAction = [self = _self](T& item)
        {
            if (*self)
                (*self)->ReturnItem(item);
        };
        const int count = _initialCount > 0 ? _initialCount : 0;
        _freeItems.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            ReturnItem(CreateItem());
    }

    // A recycled item is reset while still switched off, then switched on; a new one is not reset.
    T& GetItem()
    {
        T* item = nullptr;
        while (!item && !_freeItems.empty())
        {
            item = _freeItems.back().Get(); // empty when destroyed with its scene meanwhile
            _freeItems.pop_back();
        }
        if (item)
            item->ResetData();
        else
            item = &CreateItem();
        if (_disableEnableItems)
            item->GetGameObject().SetActive(true);
        return *item;
    }

    T* Template() const { return _template.Get(); }

private:
    T& CreateItem()
    {
        if (!_factory)
        {
            const char* message = "Stack Pool Isn't Initialized! Call Initialize Before Getting Items";
            engine::Log::Error(message);
            throw std::logic_error(message);
        }
        T& item = _factory->CreateNewItem();
        // Room on the free stack for every item made, taken now while making one allocates anyway: the item's
        // first return, in a steady frame, then allocates nothing.
        _freeItems.reserve(static_cast<std::size_t>(++_madeCount));
        item.Released().Subscribe(_onReleasedAction);
        if (engine::Transform* parent = _parent.Get())
            item.GetTransform().SetParent(parent, true);
        return item;
    }

    void ReturnItem(T& item)
    {
        // A second release would put the item on the stack twice and hand one object to two users.
        for (auto it = _freeItems.rbegin(); it != _freeItems.rend(); ++it)
            if (it->Get() == &item)
            {
                engine::Log::Warning("Item '" + item.GetGameObject().Name() +
                                         "' Is Released To Its Pool Again While Already Free! Release Ignored",
                                     &item);
                return;
            }
        // Freed before it is switched off, so that a release from its own disable finds it free.
        _freeItems.emplace_back(&item);
        if (_disableEnableItems)
            item.GetGameObject().SetActive(false);
        if (engine::Transform* parent = _parent.Get())
            item.GetTransform().SetParent(parent, true);
    }

    engine::Ref<T> _template;
    int _initialCount = 16;
    engine::Ref<engine::Transform> _parent;
    bool _disableEnableItems = true;
    std::unique_ptr<IFactory<T>> _factory;
    std::vector<engine::Ref<T>> _freeItems;
    int _madeCount = 0;
    std::function<void(T&)> _onReleasedAction;
    std::shared_ptr<ComponentStackPool*> _self;
};

} // namespace Quorvane::Pool
