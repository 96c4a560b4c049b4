#pragma once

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

TypeId TypeIdOf(const std::type_info& type);

template <class T> TypeId TypeIdOf()
{
    static const TypeId id = TypeIdOf(typeid(T));
    return id;
}

// Whether a component of a given concrete type is a `T` (the type itself, a base or an interface), answered
// once per pair of types by a cast and then read from a table: the entry is the byte offset from the
// component to its `T` part, or kNotA.
template <class T> class TypeTable
{
public:
    static T* Cast(Component* component, TypeId concrete)
    {
        std::vector<std::int32_t>& table = Entries();
        if (concrete >= table.size())
            table.resize(concrete + 1u, kUnknown);
        std::int32_t& entry = table[concrete];
        if (entry == kUnknown)
            entry = Measure(component);
        if (entry == kNotA)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry);
    }

private:
    static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNotA = kUnknown + 1;

    static std::vector<std::int32_t>& Entries()
    {
        static std::vector<std::int32_t> entries;
        return entries;
    }
    static std::int32_t Measure(Component* component)
    {
        T* cast = dynamic_cast<T*>(component);
        if (!cast)
            return kNotA;
        return static_cast<std::int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component));
    }
};

} // namespace engine
