#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace engine
{

class Component;

// A small dense number per C++ type, assigned the first time the type is asked about and the same for the
// rest of the process: components carry their own, and lookups by type compare these instead of casting.
using TypeId = std::uint32_t;

// No type: ids start at 1. An object's id list holds it for a component already destroyed, so that lookups
// pass over it without reading the component.
constexpr TypeId kNoType = 0;

TypeId TypeIdOf(const std::type_info& type);

// Holds a type's id from static initialisation on, so that reading it needs no guard.
template <class T> struct TypeIdSlot
{
    static inline const TypeId id = TypeIdOf(typeid(T));
};

template <class T> TypeId TypeIdOf()
{
    const TypeId id = TypeIdSlot<T>::id;
    if (id == kNoType) [[unlikely]]
        return TypeIdOf(typeid(T)); // asked during static initialisation, before the slot was filled
    return id;
}

// Whether a component of a given concrete type is a `T` (the type itself, a base or an interface), answered
// once per pair of types by a cast and then read from a table: the entry is the byte offset from the
// component to its `T` part, or kNotA. Lookups read the table's data once and go to Resolve only for a
// concrete type not seen yet (which may grow the table, so they read it again after).
template <class T> class TypeTable
{
public:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNotA = kUnknown + 1;

    static const std::int32_t* Data() { return s_entries.data(); }
    static std::size_t Size() { return s_entries.size(); }

    // The offset for a concrete type, measured on `component` (which is of that type) the first time.
    static std::int32_t Resolve(Component* component, TypeId concrete)
    {
        if (concrete >= s_entries.size())
            s_entries.resize(concrete + 1u, kUnknown);
        std::int32_t& entry = s_entries[concrete];
        if (entry == kUnknown)
            entry = Measure(component);
        return entry;
    }

    static T* Apply(Component* component, std::int32_t offset)
    {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }

    static T* Cast(Component* component, TypeId concrete)
    {
        const std::int32_t offset = Resolve(component, concrete);
        return offset == kNotA ? nullptr : Apply(component, offset);
    }

private:
    static std::int32_t Measure(Component* component)
    {
        T* cast = dynamic_cast<T*>(component);
        if (!cast)
            return kNotA;
        return static_cast<std::int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component));
    }

    // Constant-initialised, so reading it needs no guard.
    static inline std::vector<std::int32_t> s_entries;
};

} // namespace engine
