#pragma once

#include "engine/serialize/Polymorphic.h"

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
class Asset;

// The types content names, by name: components, data assets, and the plain types that Polymorphic<T>
// fields hold. Filled by explicit registration lists (each subsystem has one).
class ComponentRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using AssetFactory = std::function<std::unique_ptr<Asset>()>;

    struct SerializableType
    {
        std::string name;
        std::type_index type;
        std::unique_ptr<Serializable> (*create)();
        SerializableCloneFunction clone;
    };

    // Registering a name or a type twice is a configuration error: it throws after a log.
    template <class T> void Register(std::string name)
    {
        Add(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); });
    }
    void Add(std::string name, std::type_index type, Factory factory);

    template <class T> void RegisterAsset(std::string name)
    {
        AddAsset(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Asset>(new T()); });
    }
    void AddAsset(std::string name, std::type_index type, AssetFactory factory);

    template <class T> void RegisterType(std::string name)
    {
        static_assert(std::is_base_of_v<Serializable, T>, "inline types derive from engine::Serializable");
        AddType(SerializableType{std::move(name), std::type_index(typeid(T)),
                                 [] { return std::unique_ptr<Serializable>(new T()); }, &CloneSerializable<T>});
    }
    void AddType(SerializableType type);

    bool Has(std::string_view name) const;
    bool Has(std::type_index type) const;
    // Null when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::unique_ptr<Component> Create(std::type_index type) const;
    // The registered name of a type, or empty.
    std::string_view NameOf(std::type_index type) const;

    bool HasAsset(std::string_view name) const;
    std::unique_ptr<Asset> CreateAsset(std::string_view name) const;
    std::string_view AssetNameOf(std::type_index type) const;

    // Null when the name is unknown.
    const SerializableType* FindType(std::string_view name) const;
    std::string_view TypeNameOf(std::type_index type) const;

private:
    struct Entry
    {
        std::string name;
        std::type_index type;
        Factory factory;
    };
    struct AssetEntry
    {
        std::string name;
        std::type_index type;
        AssetFactory factory;
    };
    std::map<std::string, Entry, std::less<>> _byName;
    std::unordered_map<std::type_index, std::string> _names;
    std::map<std::string, AssetEntry, std::less<>> _assets;
    std::unordered_map<std::type_index, std::string> _assetNames;
    std::map<std::string, SerializableType, std::less<>> _types;
    std::unordered_map<std::type_index, std::string> _typeNames;
};

} // namespace engine
