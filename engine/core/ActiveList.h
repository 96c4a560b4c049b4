#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

// The enabled items a module steps each frame (animators, cameras, ...). An item joins in its OnEnable and
// leaves in its OnDisable, keeping its slot number in `index` for removal at once. Removing during a walk only
// clears the slot; the list closes up when the walk ends. Items added during a walk wait for the next one.
template <class T> class ActiveList
{
public:
    void Reserve(std::size_t count) { _entries.reserve(count); }

    void Add(T& item, int& index)
    {
        if (index >= 0)
            return;
        index = static_cast<int>(_entries.size());
        _entries.push_back(Entry{&item, &index});
    }

    void Remove(int& index)
    {
        if (index < 0)
            return;
        const auto slot = static_cast<std::size_t>(index);
        index = -1;
        if (_walking > 0)
        {
            _entries[slot] = Entry{};
            _dirty = true;
            return;
        }
        // Order is kept so that items step in the order they were enabled.
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(slot));
        for (std::size_t i = slot; i < _entries.size(); ++i)
            *_entries[i].index = static_cast<int>(i);
    }

    template <class F> void ForEach(F&& action)
    {
        ++_walking;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i)
            if (T* item = _entries[i].item)
                action(*item);
        if (--_walking == 0 && _dirty)
            Compact();
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    // The item in a slot, or null for a slot cleared during a walk.
    T* At(std::size_t slot) const { return _entries[slot].item; }

    void Clear()
    {
        for (auto& e : _entries)
            if (e.index)
                *e.index = -1;
        _entries.clear();
        _dirty = false;
    }

private:
    struct Entry
    {
        T* item = nullptr;
        int* index = nullptr;
    };

    void Compact()
    {
        std::size_t out = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].item)
            {
                *_entries[i].index = static_cast<int>(out);
                _entries[out++] = _entries[i];
            }
        _entries.resize(out);
        _dirty = false;
    }

    std::vector<Entry> _entries;
    int _walking = 0;
    bool _dirty = false;
};

} // namespace engine
