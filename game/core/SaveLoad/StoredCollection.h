/*
 * Wraps a vector so that each successful change ends by raising OnCollectionChanged with the whole
 * list. The change is made first, so listeners see the new contents. Reads raise nothing, and
 * neither does a removal that finds no match.
 */
#pragma once

#include "engine/core/Event.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Quorvane::Core::SaveLoad
{

// A list that tells its listeners after every change.
template <class T> class StoredCollection
{
public:
    StoredCollection() = default;
    // The starting items raise no event.
    explicit StoredCollection(std::vector<T> items) : items(std::move(items)) {}

    void Add(T item) { Add(std::move(item), false); }
    // `forceSave` is kept for callers; saving is the listeners' business.
    void Add(T item, bool forceSave)
    {
        (void)forceSave;
        items.push_back(std::move(item));
        OnCollectionChanged.Raise(items);
    }
    template <class Range> void AddRange(const Range& collection, bool forceSave)
    {
        (void)forceSave;
        // The whole range goes in before the single event, which is raised even for an empty
        // range.
        items.insert(items.end(), std::begin(collection), std::end(collection));
        OnCollectionChanged.Raise(items);
    }
    void SetValue(T value, std::size_t index, bool forceSave)
    {
        (void)forceSave;
        // A bad index throws std::out_of_range here, before anything changes or is raised; index
        // Count() does not append.
        items.at(index) = std::move(value);
        OnCollectionChanged.Raise(items);
    }
    const T& GetValue(std::size_t index) const { return items.at(index); }
    const T& operator[](std::size_t index) const { return items.at(index); }
    void Clear() { Clear(false); }
    void Clear(bool forceSave)
    {
        (void)forceSave;
        items.clear();
        OnCollectionChanged.Raise(items);
    }
    bool Remove(const T& item) { return Remove(item, false); }
    bool Remove(const T& item, bool forceSave)
    {
        (void)forceSave;
        // Takes out just the first equal item: removing 5 from 5, 7, 5 leaves 7, 5.
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end())
            return false;
        items.erase(it);
        OnCollectionChanged.Raise(items);
        return true;
    }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    void CopyTo(std::vector<T>& array, std::size_t arrayIndex) const
    {
        // The first test keeps the unsigned subtraction from wrapping. Three items into an array
        // of 5 at index 3 throw, since 5 - 3 = 2.
        if (arrayIndex > array.size() || array.size() - arrayIndex < items.size())
            throw std::out_of_range("Destination array is not long enough");
        std::copy(items.begin(), items.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsReadOnly() const { return false; }
    // Adding or removing items can invalidate these iterators, as with any vector.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    engine::Event<const std::vector<T>&> OnCollectionChanged;

private:
    std::vector<T> items;
};

} // namespace Quorvane::Core::SaveLoad
