#pragma once

#include "game/core/Helpers/ArgumentException.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Quorvane::Helpers
{

class CollectionUtils
{
public:
    template <class T, class U> static bool Contains(std::span<const T> array, const U& item)
    {
        for (const T& element : array)
            if (element == item)
                return true;
        return false;
    }
    template <class T, class U> static bool Contains(const std::vector<T>& array, const U& item)
    {
        return Contains(std::span<const T>(array), item);
    }

    // The same search from the last element to the first.
    template <class T, class U> static bool ContainsBackwards(const std::vector<T>& list, const U& item)
    {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == item)
                return true;
        return false;
    }

    // Searching from the end: the index of the element that is the same object as `item` (elements are
    // pointers or Refs); -1 when none.
    template <class T, class U> static int IndexOf(const std::vector<T>& list, const U& item)
    {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == item)
                return static_cast<int>(i);
        return -1;
    }

    // Removes every element after the first one equal to `itemToRemove` (which stays); with no item (null),
    // empties the list; nothing when the item is absent.
    template <class T, class U> static void RemoveAllItemsAbove(const U& itemToRemove, std::vector<T>& allItems)
    {
        if (!itemToRemove)
        {
            allItems.clear();
            return;
        }
        for (std::size_t i = 0; i < allItems.size(); ++i)
            if (allItems[i] == itemToRemove)
            {
                while (allItems.size() > i + 1)
                    allItems.pop_back();
                return;
            }
    }

    template <class T> static std::vector<T> ConcatenateArrays(const std::vector<std::vector<T>>& arrays)
    {
        std::size_t total = 0;
        for (const auto& array : arrays)
            total += array.size();
        std::vector<T> result;
        result.reserve(total);
        for (const auto& array : arrays)
            result.insert(result.end(), array.begin(), array.end());
        return result;
    }

    // Sorts two parallel lists by the keys (not stable): a quicksort partitioning around the key at the right
    // end; every exchange of two keys exchanges the items at the same indexes.
    template <class TKey, class TItem> static void Sort(std::vector<TKey>& keys, std::vector<TItem>& items)
    {
        if (keys.size() != items.size())
            throw ArgumentException("The lengths of keys and items must be the same.");
        if (keys.size() > 1)
            QuickSort(keys, items, 0, static_cast<std::ptrdiff_t>(keys.size()) - 1);
    }

private:
    template <class TKey, class TItem>
    static void QuickSort(std::vector<TKey>& keys, std::vector<TItem>& items, std::ptrdiff_t left, std::ptrdiff_t right)
    {
        using std::swap;
        // Recurse into the smaller part and loop over the larger, so that the depth stays logarithmic.
        while (left < right)
        {
            const TKey& pivot = keys[static_cast<std::size_t>(right)];
            std::ptrdiff_t store = left;
            for (std::ptrdiff_t i = left; i < right; ++i)
                if (!(pivot < keys[static_cast<std::size_t>(i)]))
                {
                    swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(store)]);
                    swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(store)]);
                    ++store;
                }
            swap(keys[static_cast<std::size_t>(store)], keys[static_cast<std::size_t>(right)]);
            swap(items[static_cast<std::size_t>(store)], items[static_cast<std::size_t>(right)]);
            if (store - left < right - store)
            {
                QuickSort(keys, items, left, store - 1);
                left = store + 1;
            }
            else
            {
                QuickSort(keys, items, store + 1, right);
                right = store - 1;
            }
        }
    }
};

} // namespace Quorvane::Helpers
