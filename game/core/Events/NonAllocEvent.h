#pragma once

#include "game/core/Events/Action.h"

#include <cassert>
#include <vector>

namespace Quorvane::Helpers
{

// A list-backed event for hot paths, raised from the last subscriber to the first. Adding allocates only when
// the list outgrows its capacity; removing, clearing and raising allocate nothing, and the capacity is kept for
// pooled subscribers that come back.
//
// A handler may remove itself or others while the event is raised; a callback added during a raise is first
// called at the next one.
template <class... Args> class NonAllocEvent
{
public:
    using ActionType = Action<Args...>;

    NonAllocEvent() = default;
    NonAllocEvent(const NonAllocEvent&) = delete;
    NonAllocEvent& operator=(const NonAllocEvent&) = delete;

    // No check for duplicates: a callback added twice is called twice.
    void Add(ActionType action)
    {
        assert(action && "adding an empty callback");
        _actions.push_back(action);
    }
    template <auto Method, class C> void Add(C& receiver) { Add(ActionType::template Bind<Method>(receiver)); }

    // Removes the earliest added equal callback, if any.
    void Remove(ActionType action)
    {
        for (auto it = _actions.begin(); it != _actions.end(); ++it)
            if (*it == action)
            {
                _actions.erase(it);
                return;
            }
    }
    template <auto Method, class C> void Remove(C& receiver) { Remove(ActionType::template Bind<Method>(receiver)); }

    // Room for that many subscribers, so that they join without allocating.
    void Reserve(int capacity) { _actions.reserve(static_cast<std::size_t>(capacity)); }

    void ClearAllActions() { _actions.clear(); }
    int SubscribersCount() const { return static_cast<int>(_actions.size()); }

    // Walks the indexes from the last one at the start of the raise down to 0, calling what is at each index at
    // that moment; an index that fell past the end (handlers removed others) is skipped.
    void Invoke(Args... args)
    {
        for (int i = static_cast<int>(_actions.size()) - 1; i >= 0; --i)
        {
            if (i >= static_cast<int>(_actions.size()))
                continue;
            const ActionType action = _actions[static_cast<std::size_t>(i)];
            action(args...);
        }
    }

    // The same walk, for the events whose handlers are known to remove other subscribers.
    void InvokeSafe(Args... args) requires(sizeof...(Args) == 1) { Invoke(args...); }

private:
    std::vector<ActionType> _actions;
};

} // namespace Quorvane::Helpers
