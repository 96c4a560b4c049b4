/*
 * Keeps three independent families of types: components, assets and plain serializable types. Each
 * family has a pair of maps, one from name to entry and one from type to name, and registration
 * fills both, so lookups by name and by type agree. Creating by name runs the stored factory,
 * while creating by type finds the name first. Unknown names and types give null, false or an
 * empty name; only registering twice throws.
 */
#include "engine/serialize/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/serialize/Asset.h"

#include <stdexcept>

namespace engine
{

namespace
{
// Throws a logic_error, not a ContentError, since the mistake lies in registration code and not in
// a content file.
[[noreturn]] void ThrowTwice(std::string_view what, std::string_view name)
{
    std::string message = std::string(what) + " type registered twice: " + std::string(name);
    Log::Error(message);
    throw std::logic_error(message);
}

// The returned view points at the string inside the map. Rehashing doesn't move it, so it stays
// valid as long as the entry exists.
std::string_view Lookup(const std::unordered_map<std::type_index, std::string>& names, std::type_index type)
{
    auto it = names.find(type);
    return it == names.end() ? std::string_view{} : std::string_view{it->second};
}
} // namespace

// The engine declares the accessor; this module owns the type, so it makes the engine's registry.
ComponentRegistry& Engine::Components()
{
    return Part<ComponentRegistry>();
}

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory)
{
    // Both checks come before either insertion, so a refused registration leaves the two maps
    // unchanged.
    if (_byName.count(name) || _names.count(type))
        ThrowTwice("Component", name);
    _names.emplace(type, name);
    // The key gets its own copy. Moving `name` into the key and also into the entry within one
    // call would leave one of them empty.
    std::string key = name;
    _byName.emplace(std::move(key), Entry{std::move(name), type, std::move(factory)});
}

void ComponentRegistry::AddAsset(std::string name, std::type_index type, AssetFactory factory)
{
    if (_assets.count(name) || _assetNames.count(type))
        ThrowTwice("Asset", name);
    _assetNames.emplace(type, name);
    std::string key = name;
    _assets.emplace(std::move(key), AssetEntry{std::move(name), type, std::move(factory)});
}

void ComponentRegistry::AddType(SerializableType type)
{
    if (_types.count(type.name) || _typeNames.count(type.type))
        ThrowTwice("Serializable", type.name);
    _typeNames.emplace(type.type, type.name);
    std::string key = type.name;
    _types.emplace(std::move(key), std::move(type));
}

bool ComponentRegistry::Has(std::string_view name) const
{
    return _byName.find(name) != _byName.end();
}
bool ComponentRegistry::Has(std::type_index type) const
{
    return _names.count(type) > 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const
{
    auto it = _byName.find(name);
    // Each call runs the factory again, and the caller owns the result.
    return it == _byName.end() ? nullptr : it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::type_index type) const
{
    auto it = _names.find(type);
    return it == _names.end() ? nullptr : Create(it->second);
}

std::string_view ComponentRegistry::NameOf(std::type_index type) const
{
    return Lookup(_names, type);
}

bool ComponentRegistry::HasAsset(std::string_view name) const
{
    return _assets.find(name) != _assets.end();
}

std::unique_ptr<Asset> ComponentRegistry::CreateAsset(std::string_view name) const
{
    auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : it->second.factory();
}

std::string_view ComponentRegistry::AssetNameOf(std::type_index type) const
{
    return Lookup(_assetNames, type);
}

const ComponentRegistry::SerializableType* ComponentRegistry::FindType(std::string_view name) const
{
    auto it = _types.find(name);
    // Points into the map; std::map doesn't move its elements, so later registrations leave the
    // pointer valid.
    return it == _types.end() ? nullptr : &it->second;
}

std::string_view ComponentRegistry::TypeNameOf(std::type_index type) const
{
    return Lookup(_typeNames, type);
}

} // namespace engine
