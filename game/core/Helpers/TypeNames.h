#pragma once

#include <string>
#include <typeinfo>

namespace Quorvane::Helpers
{

// Type names for messages: the full name with its namespaces, and the simple name without them.
class TypeNames
{
public:
    static std::string FullName(const std::type_info& type);
    static std::string SimpleName(const std::type_info& type);

    template <class T> static std::string FullName() { return FullName(typeid(T)); }
    template <class T> static std::string SimpleName() { return SimpleName(typeid(T)); }
};

} // namespace Quorvane::Helpers
