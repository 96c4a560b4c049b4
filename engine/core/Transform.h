#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Transform;

enum class Space
{
    Self,
    World,
};

// Told when a transform's local pose, its parent or its place among its siblings changes (a UI element's
// rectangle listens to its own transform). One listener a transform, on the same object; it clears itself
// before it goes.
class ITransformListener
{
public:
    // `hierarchy`: the parent or the sibling order changed, not only the pose.
    virtual void OnTransformChanged(bool hierarchy) = 0;

protected:
    ~ITransformListener() = default;
};

// Told when a transform's placement may have changed: its world pose (its own local pose, its parent, an
// ancestor's pose) or its object's layer. A watcher (an enabled collider) registers while it cares, so that
// it reads its transform only after a change instead of every step.
class TransformWatcher
{
public:
    virtual void OnTransformChanged() = 0;

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) {}
    TransformWatcher& operator=(const TransformWatcher&) { return *this; }
    ~TransformWatcher() = default;

    // The transform watched, or null; cleared when that transform goes first.
    Transform* WatchedTransform() const { return _watched; }

private:
    friend class Transform;
    Transform* _watched = nullptr;
    TransformWatcher* _nextWatcher = nullptr;
};

// Position, rotation and scale in a parent's space; parent and children in sibling order.
class Transform : public Component
{
public:
    Transform() = default;
    ~Transform() override;
    Transform* Parent() const { return _parent; }
    Transform& Root();
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Appends this object and all its descendants, parents before children, siblings in order.
    void CollectTree(std::vector<GameObject*>& out) const;
    // Finds a descendant by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Keeps the world pose when `worldPositionStays`, else the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vector3& p)
    {
        _localPosition = p;
        Changed();
    }
    void SetLocalRotation(const Quaternion& r)
    {
        _localRotation = r;
        Changed();
    }
    void SetLocalScale(const Vector3& s)
    {
        _localScale = s;
        Changed();
    }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& r);
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(const Vector3& forward);

    // Kept from one call to the next until this transform or one above it changes.
    Matrix4x4 LocalToWorldMatrix() const { return WorldMatrix(); }
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3{0.0f, 1.0f, 0.0f});

    void SetChangeListener(ITransformListener* listener) { _listener = listener; }

    // The count of pose and hierarchy changes to every transform so far; one count orders them all.
    static std::uint64_t ChangeCount() { return s_lastChange; }
    // Whether this transform or one above it changed (its pose, its parent) after the count stood at `count`, so
    // that a value worked out from the world pose then still holds when this is false.
    bool ChangedSince(std::uint64_t count) const
    {
        for (const Transform* t = this; t; t = t->_parent)
            if (t->_changeStamp > count)
                return true;
        return false;
    }

    // The change mark: tells this transform's watchers and those of its whole subtree that their placement
    // may have changed. Every pose setter and re-parenting raises it; so does a layer change.
    void MarkChanged()
    {
        if (_watchedBelow > 0)
            NotifySubtree();
    }
    void MarkLayerChanged();
    // A watcher stays registered until it is removed; the transform must outlive the registration.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    void DetachFromParent();
    // Every pose or hierarchy change: the own listener hears it, then the watchers of the subtree.
    void Changed(bool hierarchy = false)
    {
        _changeStamp = ++s_lastChange;
        if (_listener)
            _listener->OnTransformChanged(hierarchy);
        MarkChanged();
    }

    void NotifySubtree();
    void NotifyWatchers();
    const Matrix4x4& WorldMatrix() const;
    void AddWatchedCount(int delta); // on this transform and its ancestors

    // What a pose setter and a world-pose read touch comes first and together, so that a frame's reads and writes
    // of a thousand characters' bones cost a cache line a transform, not two or three.
    Transform* _parent = nullptr;
    std::uint64_t _changeStamp = 1; // the count of changes at this transform's last own change
    ITransformListener* _listener = nullptr;
    int _watchedBelow = 0; // watchers on this transform and its descendants, so that unwatched subtrees cost nothing
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    TransformWatcher* _watchers = nullptr;
    std::vector<Transform*> _children;
    // The world matrix and the count of changes when it was worked out: it holds while neither this transform
    // nor the one above changed since, nor was the one above worked out again. Most of a scene stands still, and
    // each renderer's culling and drawing reads its matrix every frame.
    mutable std::uint64_t _worldStamp = 0;
    mutable Matrix4x4 _world{1.0f};

    // Changes to every transform, counted in one sequence, so that "changed after" is one comparison; the engine
    // runs on one thread.
    inline static std::uint64_t s_lastChange = 1;
};

} // namespace engine

// GameObject's hierarchy templates need the complete Transform.

namespace engine
{
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (Transform* child : _transform->Children())
        if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}
template <class T> T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = _transform; t; t = t->Parent())
        if (auto* c = t->GetGameObject().GetComponent<T>())
            return c;
    return nullptr;
}
template <class T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return;
    GetComponents<T>(out);
    for (Transform* child : _transform->Children())
        child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
}
} // namespace engine
