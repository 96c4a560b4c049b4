#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string_view>
#include <vector>

namespace engine
{

class GameObject;
class Transform;
class Collider;
class FieldVisitor;
class Engine;

// An argument of a message sent to an object's components (animation events use these).
struct MessageArgs
{
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string_view stringParameter;
    Object* objectParameter = nullptr;
};

// Base of every component. The engine calls the lifecycle functions:
// Awake once when the object is first active, OnEnable/OnDisable as the component or any ancestor changes
// state, Start before its first update, Update/LateUpdate/FixedUpdate/AfterAnimationUpdate each frame only
// for components that override them and are enabled and active, OnDestroy when it is destroyed.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    // The engine of the component's object; the component must be attached.
    Engine& GetEngine() const;
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _notifiedEnabled; }
    bool IsDestroyed() const { return _destroyed; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    // Routines: refused with an error when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Sends a named message (an animation event, for one) to this component.
    virtual bool OnMessage(std::string_view name, const MessageArgs& args);

    // Lists the designer-set fields; derived classes call their base's Reflect first.
    virtual void Reflect(FieldVisitor& visitor);

    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    // A renderer on this object came into some camera's view (true) or left every camera's (false). Called on
    // every component of the object, disabled ones too, so that a component can switch itself back on.
    virtual void OnVisibilityChanged(bool visible) { (void)visible; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions take the component off its phase list: only overrides cost anything per frame.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void AfterAnimationUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    void SyncState();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _notifiedEnabled = false;
    bool _destroyed = false;
    bool _startQueued = false;
    int _startIndex = -1;            // in the engine's pending starts while queued
    unsigned _phaseOverrides = 0xFu; // cleared per phase when the base version runs
    int _phaseIndex[4] = {-1, -1, -1, -1};
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine
{
template <class T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}
template <class T> void Component::GetComponents(std::vector<T*>& out) const
{
    _gameObject->GetComponents<T>(out);
}
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    _gameObject->GetComponentsInChildren<T>(out, includeInactive);
}
} // namespace engine
