#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine
{

class Component;

// Component types by name, filled by explicit registration lists (each subsystem has one).
class ComponentRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registering a name or a type twice is a configuration error: it throws after a log.
    template <class T> void Register(std::string name)
    {
        Add(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); });
    }
    void Add(std::string name, std::type_index type, Factory factory);

    bool Has(std::string_view name) const;
    bool Has(std::type_index type) const;
    // Null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::unique_ptr<Component> Create(std::type_index type) const;
    // The registered name of a type, or empty.
    std::string_view NameOf(std::type_index type) const;

private:
    struct Entry
    {
        std::string name;
        std::type_index type;
        Factory factory;
    };
    std::map<std::string, Entry, std::less<>> _byName;
    std::unordered_map<std::type_index, std::string> _names;
};

} // namespace engine
