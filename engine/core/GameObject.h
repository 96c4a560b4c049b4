#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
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
    void SetLayer(int layer) { _layer = layer; }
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

    template <class T> T* GetComponent() const
    {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c))
                return t;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const
    {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c))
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

    static bool IsComponentDestroyed(const Component& c);
    void RefreshActive();
    void SyncComponents();

    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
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
