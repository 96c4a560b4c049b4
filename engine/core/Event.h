#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

// Identifies a callable subscription, for unsubscribing it.
struct EventToken
{
    std::uint64_t id = 0;
    bool operator==(const EventToken&) const = default;
    explicit operator bool() const { return id != 0; }
};

// A multicast event raised in subscription order. Subscribing or unsubscribing during a raise is safe:
// handlers added during a raise wait for the next one, removed ones are skipped at once.
template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Subscribe(Handler handler)
    {
        Entry entry;
        entry.id = ++_nextId;
        entry.handler = std::make_unique<Handler>(std::move(handler));
        _entries.push_back(std::move(entry));
        return EventToken{_entries.back().id};
    }

    // A member function, unsubscribed later by the same object and function.
    template <class C, class R> void Subscribe(C* object, R (C::*method)(Args...))
    {
        Entry entry;
        entry.id = ++_nextId;
        entry.object = object;
        entry.method = MethodKey(method);
        entry.handler = std::make_unique<Handler>([object, method](Args... args) { (object->*method)(args...); });
        _entries.push_back(std::move(entry));
    }

    void Unsubscribe(EventToken token)
    {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (!it->removed && it->id == token.id)
            {
                Remove(*it);
                return;
            }
    }

    // Removes the latest subscription of that object and function, as a delegate would.
    template <class C, class R> void Unsubscribe(C* object, R (C::*method)(Args...))
    {
        auto key = MethodKey(method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (!it->removed && it->object == object && it->method == key)
            {
                Remove(*it);
                return;
            }
    }

    // Removes every subscription of one object.
    void UnsubscribeAll(const void* object)
    {
        RemoveWhere([object](const Entry& e) { return e.object == object; });
    }

    void Clear()
    {
        RemoveWhere([](const Entry&) { return true; });
    }

    void Raise(Args... args) { RaiseInOrder(false, args...); }

    // The same, newest subscription first, for events whose order is last subscriber first. Handlers added
    // during the raise wait for the next one here too.
    void RaiseLastToFirst(Args... args) { RaiseInOrder(true, args...); }

    void operator()(Args... args) { Raise(args...); }

    int Count() const
    {
        return static_cast<int>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.removed; }));
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    void RaiseInOrder(bool newestFirst, Args... args)
    {
        // Nothing is compacted while raising, so the first `count` indices stay those of this raise.
        const std::size_t count = _entries.size();
        ++_raising;
        for (std::size_t n = 0; n < count; ++n)
        {
            const std::size_t i = newestFirst ? count - 1 - n : n;
            if (_entries[i].removed)
                continue;
            // Handlers live behind a pointer and removal only marks them until the outermost raise ends,
            // so a handler may subscribe or unsubscribe anything while it runs.
            Handler* handler = _entries[i].handler.get();
            (*handler)(args...);
        }
        if (--_raising == 0 && _dirty)
            Compact();
    }

    using Key = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class M> static Key MethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(Key), "member function pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    struct Entry
    {
        std::uint64_t id = 0;
        const void* object = nullptr;
        Key method{};
        std::unique_ptr<Handler> handler;
        bool removed = false;
    };

    void Remove(Entry& e)
    {
        e.removed = true;
        if (_raising == 0)
            Compact();
        else
            _dirty = true;
    }

    // Marks them all before compacting once: compacting per entry would shift the list under the loop.
    template <class Predicate> void RemoveWhere(Predicate predicate)
    {
        bool any = false;
        for (auto& e : _entries)
            if (!e.removed && predicate(e))
            {
                e.removed = true;
                any = true;
            }
        if (!any)
            return;
        if (_raising == 0)
            Compact();
        else
            _dirty = true;
    }

    void Compact()
    {
        _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                       _entries.end());
        _dirty = false;
    }

    std::vector<Entry> _entries;
    std::uint64_t _nextId = 0;
    int _raising = 0;
    bool _dirty = false;
};

} // namespace engine
