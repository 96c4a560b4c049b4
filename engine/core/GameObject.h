#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

class Component;
class Engine;
class Transform;
class Scene;
struct MessageArgs;

// An object in a scene: a transform, components, an active flag, a layer and a tag.
class GameObject final : public Object
{
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    // The engine of the object's scene.
    Engine& GetEngine() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    template <class T, class... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    // Takes ownership of a component made elsewhere (the content reader, Instantiate).
    Component& AttachComponent(std::unique_ptr<Component> component);

    // Lookups by type compare the components' type ids (see TypeId.h); the order is the components' order.
    // The last hit is kept: components are only appended, and a removal or a destroy forgets it.
    template <class T> T* GetComponent() const
    {
        const TypeId want = TypeIdOf<T>();
        if (_lastLookupType == want) [[likely]]
            return static_cast<T*>(_lastLookupHit);
        std::size_t index = 0;
        T* found = FindComponentFrom<T>(index);
        if (found)
        {
            _lastLookupType = want;
            _lastLookupHit = found;
        }
        return found;
    }
    template <class T> bool TryGetComponent(T*& out) const
    {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (std::size_t index = 0; T* t = FindComponentFrom<T>(index); ++index)
            out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Sends a named message to every enabled component of this object; true when one handled it.
    bool SendMessage(std::string_view name, const MessageArgs& args);

    bool IsDestroyed() const { return _destroyed; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend class Component;

    // The first live component at or after `index` that is a `T`; `index` is left at it.
    template <class T> T* FindComponentFrom(std::size_t& index) const
    {
        const TypeId want = TypeIdOf<T>();
        const TypeId* ids = _componentTypes.data();
        const std::size_t count = _componentTypes.size();
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>)
        {
            // Nothing derives from a final type: only its own id matches.
            for (; index < count; ++index)
                if (ids[index] == want)
                    return static_cast<T*>(_components[index].get());
            return nullptr;
        }
        else
        {
            const std::int32_t* table = TypeTable<T>::Data();
            std::size_t known = TypeTable<T>::Size();
            for (; index < count; ++index)
            {
                const TypeId id = ids[index];
                if constexpr (std::is_base_of_v<Component, T>)
                    if (id == want)
                        return static_cast<T*>(_components[index].get());
                if (id == kNoType)
                    continue;
                std::int32_t offset = id < known ? table[id] : TypeTable<T>::kUnknown;
                if (offset == TypeTable<T>::kUnknown)
                {
                    offset = TypeTable<T>::Resolve(_components[index].get(), id);
                    table = TypeTable<T>::Data();
                    known = TypeTable<T>::Size();
                }
                if (offset != TypeTable<T>::kNotA)
                    return TypeTable<T>::Apply(_components[index].get(), offset);
            }
            return nullptr;
        }
    }
    void MarkComponentDestroyed(std::size_t index);
    void MarkComponentDestroyed(const Component& component);
    void RemoveComponentEntry(const Component& component);
    void RefreshActive();
    void SyncComponents();

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::size_t _sceneSlot = 0; // the index in its scene's objects
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<TypeId> _componentTypes;      // the concrete type of each component (kNoType once destroyed)
    mutable TypeId _lastLookupType = kNoType; // the last GetComponent hit, by the looked-up type
    mutable void* _lastLookupHit = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _constructing = false;
};

} // namespace engine

// The hierarchy templates are defined at the end of Transform.h, once Transform is complete.
#include "engine/core/Transform.h"
