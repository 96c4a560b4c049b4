#include "engine/serialize/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace engine
{

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory)
{
    if (_byName.count(name) || _names.count(type))
    {
        std::string message = "Component type registered twice: " + name;
        Log::Error(message);
        throw std::logic_error(message);
    }
    _names.emplace(type, name);
    std::string key = name;
    _byName.emplace(std::move(key), Entry{std::move(name), type, std::move(factory)});
}

bool ComponentRegistry::Has(std::string_view name) const { return _byName.find(name) != _byName.end(); }
bool ComponentRegistry::Has(std::type_index type) const { return _names.count(type) > 0; }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const
{
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::type_index type) const
{
    auto it = _names.find(type);
    return it == _names.end() ? nullptr : Create(it->second);
}

std::string_view ComponentRegistry::NameOf(std::type_index type) const
{
    auto it = _names.find(type);
    return it == _names.end() ? std::string_view{} : std::string_view{it->second};
}

} // namespace engine
