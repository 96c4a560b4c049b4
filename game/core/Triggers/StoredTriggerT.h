#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Triggers/BaseTrigger.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

#include <cassert>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Quorvane::Triggers
{

// What a trigger can count: a component, or an interface of components (a combat target), whose objects raise
// LogicBecameDisabled when their logic is switched off.
template <class T>
concept StorableTriggerItem = std::is_polymorphic_v<T> && requires(T& item)
{
    {
        item.LogicBecameDisabled()
        } -> std::same_as<LogicSwitchEvent&>;
};

// A trigger volume that keeps the objects of kind T (a component type or an interface of components) inside it, in the
// order they entered, and tells when they enter and leave. An object also leaves, without moving, when its own logic is
// switched off; a trigger that is switched off lets everything inside leave at once, except while a scene is being torn
// down.
//
// Handlers run inside the enter and exit processing and may switch the trigger or the objects off.
template <StorableTriggerItem T> class StoredTriggerT : public BaseTrigger, public ILogicEnableableDisableable
{
public:
    using ItemEvent = engine::Event<T&>;

    ItemEvent& ItemEntered() { return _itemEntered; }
    ItemEvent& ItemExited() { return _itemExited; }
    ItemEvent& FirstItemEntered() { return _firstItemEntered; }
    ItemEvent& LastItemExited() { return _lastItemExited; }

    int EnteredItemsCount() const { return static_cast<int>(_enteredItems.size()); }
    bool HasEnteredItemsInside() const { return EnteredItemsCount() > 0; }
    bool HasOnlyOneEnteredItem() const { return EnteredItemsCount() == 1; }
    // The earliest entered object still inside; there must be one.
    T& FirstEnteredItem() const { return GetEnteredItem(0); }
    // By entry order; the index must be inside the list.
    T& GetEnteredItem(int index) const
    {
        assert(index >= 0 && index < EnteredItemsCount() && "no entered item at that index");
        return *_enteredItems[static_cast<std::size_t>(index)];
    }

    // The object never counts as entered from now on; if it is inside already, it stays.
    void AddItemToIgnore(T& item) { _ignoreItems.emplace_back(item); }

    // Runs when the object is created; later calls do nothing.
    void Initialize() override
    {
        if (_initialized)
            return;
        _initialized = true;
        // Made once and shared by every entered object, so that entering and leaving allocate nothing.
        _enteredItemDisabledAction =
            LogicSwitchEvent::ActionType::template Bind<&StoredTriggerT::OnEnteredItemLogicDisabled>(*this);
        // A trigger first entered mid-play (a rest point a fighter crosses) takes its first few without allocating,
        // and lets them all go at once (a fighter's detector switched off at his death) the same way.
        _enteredItems.reserve(4);
        _exitingItems.reserve(4);
    }

    LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }

    void EnableLogic() override
    {
        GetGameObject().SetActive(true);
        _logicBecameEnabled.Invoke(*this);
    }

    // Switching the object off empties the trigger (see OnDisable).
    void DisableLogic() override
    {
        GetGameObject().SetActive(false);
        _logicBecameDisabled.Invoke(*this);
    }

    void OnTriggerEnter(engine::Collider& other) override
    {
        if (T* item = other.GetGameObject().GetComponent<T>())
            ItemEnter(*item);
    }

    void OnTriggerExit(engine::Collider& other) override
    {
        if (T* item = other.GetGameObject().GetComponent<T>())
            ItemExit(*item);
    }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        BaseTrigger::Reflect(visitor);
        visitor("_ignoreItems", _ignoreItems);
    }

protected:
    void Awake() override { Initialize(); }

    // Switched off by anyone (its own DisableLogic, its object or a parent): everything inside leaves. While a
    // scene is torn down nothing is raised and the list stays as it was.
    void OnDisable() override
    {
        if (!Core::GlobalGameData::IsUnloadingScene())
            RemoveAllItems();
    }

    // Objects that outlive the trigger must not keep calling it.
    void OnDestroy() override
    {
        for (const engine::Ref<T>& entered : _enteredItems)
            if (T* item = entered.Get())
                item->LogicBecameDisabled().Remove(_enteredItemDisabledAction);
        _enteredItems.clear();
        _itemEntered.Clear();
        _itemExited.Clear();
        _logicBecameEnabled.ClearAllActions();
        _logicBecameDisabled.ClearAllActions();
    }

private:
    // The engine object behind an item; an interface reaches it through the object's own type.
    static engine::Object* AsObject(T* item)
    {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return item;
        else
            return dynamic_cast<engine::Object*>(item);
    }

    // Items entered only once their object was found (ItemEnter).
    static engine::Object& ObjectOf(T& item) { return *AsObject(&item); }

    // Compared as items, not as objects: a crowded trigger holds hundreds, and a cast per entry per call would
    // make each enter cost as much as all of them.
    static int IndexOf(const std::vector<engine::Ref<T>>& items, const T* item)
    {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Get() == item)
                return static_cast<int>(i);
        return -1;
    }
    static int IndexOf(const std::vector<engine::Ref<T>>& items, const engine::Object* object)
    {
        const T* item = dynamic_cast<const T*>(object);
        return item ? IndexOf(items, item) : -1;
    }

    void ItemEnter(T& item)
    {
        if (!AsObject(&item) || IndexOf(_ignoreItems, &item) >= 0 || IndexOf(_enteredItems, &item) >= 0)
            return;
        Initialize();
        item.LogicBecameDisabled().Add(_enteredItemDisabledAction);
        _enteredItems.emplace_back(item);
        // Room to let every entered item go at once, grown with the list, while entering allocates anyway.
        if (_exitingItems.capacity() < _enteredItems.capacity())
            _exitingItems.reserve(_enteredItems.capacity());
        _itemEntered.Raise(item);
        InvokeItemEnteredBase(ObjectOf(item));
        // Read after the handlers: one of them may have made this object, or another one, leave already.
        if (HasOnlyOneEnteredItem() && _enteredItems.front().Get() == &item)
        {
            _firstItemEntered.Raise(item);
            InvokeFirstItemEnteredBase(ObjectOf(item));
        }
    }

    void ItemExit(T& item)
    {
        const int index = IndexOf(_enteredItems, &item);
        if (index < 0)
            return;
        _enteredItems.erase(_enteredItems.begin() + index);
        RaiseExit(item);
        if (!HasEnteredItemsInside())
        {
            _lastItemExited.Raise(item);
            InvokeLastItemExitedBase(ObjectOf(item));
        }
    }

    void RaiseExit(T& item)
    {
        item.LogicBecameDisabled().Remove(_enteredItemDisabledAction);
        _itemExited.Raise(item);
        InvokeItemExitedBase(ObjectOf(item));
    }

    void OnEnteredItemLogicDisabled(engine::Object& sender)
    {
        const int index = IndexOf(_enteredItems, &sender);
        if (index >= 0)
            ItemExit(*_enteredItems[static_cast<std::size_t>(index)]);
    }

    // Walks a copy, so that exit handlers may make other entered objects leave (they leave once, on their own
    // path) without disturbing the walk.
    void RemoveAllItems()
    {
        if (_emptying || _enteredItems.empty())
            return;
        _emptying = true;
        const engine::Ref<T> latest = _enteredItems.back();
        _exitingItems.assign(_enteredItems.begin(), _enteredItems.end());
        for (std::size_t i = 0; i < _exitingItems.size(); ++i)
        {
            T* item = _exitingItems[i].Get();
            if (item && IndexOf(_enteredItems, item) >= 0)
                RaiseExit(*item);
        }
        _exitingItems.clear();
        _enteredItems.clear();
        _emptying = false;
        if (T* item = latest.Get())
        {
            _lastItemExited.Raise(*item);
            InvokeLastItemExitedBase(ObjectOf(*item));
        }
    }

    std::vector<engine::Ref<T>> _ignoreItems;
    bool _initialized = false;
    ItemEvent _itemEntered;
    ItemEvent _itemExited;
    ItemEvent _firstItemEntered;
    ItemEvent _lastItemExited;
    LogicSwitchEvent::ActionType _enteredItemDisabledAction;
    std::vector<engine::Ref<T>> _enteredItems;
    std::vector<engine::Ref<T>> _exitingItems;
    bool _emptying = false;
    LogicSwitchEvent _logicBecameEnabled;
    LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Triggers
