#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/CollectionUtils.h"

#include <cassert>
#include <span>
#include <vector>

namespace engine
{
class Transform;
class RectTransform;
} // namespace engine

// Small operations on vectors, colours, transforms, components and collections.
class Extensions
{
public:
    static engine::Color WithAlpha(engine::Color color, float alpha);
    static engine::Vector3 WithY(engine::Vector3 vector, float y);
    static engine::Vector3 AddX(engine::Vector3 vector, float x);
    static engine::Vector3 AddY(engine::Vector3 vector, float y);
    static engine::Vector3 AddZ(engine::Vector3 vector, float z);
    // (x, 0, y): y becomes z, z is dropped.
    static engine::Vector3 YtoZ(const engine::Vector3& vector);
    // Re-parents with zero local position and identity local rotation; the local scale is kept.
    static void SetToParent(engine::Transform& transform, engine::Transform* parent);
    // The UI rectangle of the component's object, or null when it has none.
    static engine::RectTransform* GetRectTransform(const engine::Component& component);
    static void SetActive(engine::Component& component);
    static void SetInactive(engine::Component& component);
    static void SetActive(engine::GameObject& gameObject);
    static void SetInactive(engine::GameObject& gameObject);

    template <class T, class U> static bool Contains(std::span<const T> array, const U& item)
    {
        return Quorvane::Helpers::CollectionUtils::Contains(array, item);
    }
    template <class T, class U> static bool Contains(const std::vector<T>& array, const U& item)
    {
        return Quorvane::Helpers::CollectionUtils::Contains(array, item);
    }

    // The collection must not be empty.
    template <class T> static const T& RandomItem(std::span<const T> items)
    {
        assert(!items.empty() && "RandomItem of an empty collection");
        return items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    }
    template <class T> static const T& RandomItem(const std::vector<T>& items)
    {
        return RandomItem(std::span<const T>(items));
    }
    // An empty (default) item for an empty collection.
    template <class T> static T RandomItemOrDefault(std::span<const T> items)
    {
        return items.empty() ? T{} : RandomItem(items);
    }
    template <class T> static T RandomItemOrDefault(const std::vector<T>& items)
    {
        return RandomItemOrDefault(std::span<const T>(items));
    }

    // Inserts into a list kept in ascending order: after equal items at the end, before equal items at the
    // front, else where a binary search puts it.
    template <class T> static void AddSorted(std::vector<T>& list, T item)
    {
        if (list.empty() || !(item < list.back()))
        {
            list.push_back(std::move(item));
            return;
        }
        if (!(list.front() < item))
        {
            list.insert(list.begin(), std::move(item));
            return;
        }
        std::ptrdiff_t lo = 0;
        std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(list.size()) - 1;
        while (lo <= hi)
        {
            const std::ptrdiff_t mid = lo + (hi - lo) / 2;
            const T& probe = list[static_cast<std::size_t>(mid)];
            if (probe < item)
                lo = mid + 1;
            else if (item < probe)
                hi = mid - 1;
            else
            {
                lo = mid;
                break;
            }
        }
        list.insert(list.begin() + lo, std::move(item));
    }

    // Starts every routine on the host at once; the returned routine ends when all of them have ended (also
    // when they were stopped).
    static engine::Routine WaitAll(engine::Component& host, std::vector<engine::Routine> routines);
};
