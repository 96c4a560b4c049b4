/*
 * Keeps the transform tree: local position, rotation and scale are stored, and world values are
 * derived through the parents. The world matrix is cached and checked by stamps from one shared,
 * rising counter, so a moved parent need not visit its children to make their matrices stale.
 * Watchers hang in a linked list on the transform they watch, and every transform counts the
 * watchers on itself and below, which lets notification skip unwatched branches. Code that changes
 * the parent link must keep those counts, the child lists and the scene's root list in step.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

Transform::~Transform()
{
    // Watchers that outlive this transform (a component destroyed after it) must not reach back.
    for (TransformWatcher* w = _watchers; w; w = w->_nextWatcher)
        w->_watched = nullptr;
}

// A watcher has one link field and so can be in one list at a time; it is taken out of its old
// list first.
void Transform::AddWatcher(TransformWatcher& watcher)
{
    if (watcher._watched)
        watcher._watched->RemoveWatcher(watcher);
    watcher._watched = this;
    watcher._nextWatcher = _watchers;
    _watchers = &watcher;
    AddWatchedCount(1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher)
{
    // A watcher of another transform is left alone, or the counts here would drop for a watcher
    // they never included.
    if (watcher._watched != this)
        return;
    // Walking the links instead of the nodes lets the head be removed like any other entry.
    for (TransformWatcher** link = &_watchers; *link; link = &(*link)->_nextWatcher)
        if (*link == &watcher)
        {
            *link = watcher._nextWatcher;
            break;
        }
    watcher._watched = nullptr;
    watcher._nextWatcher = nullptr;
    AddWatchedCount(-1);
}

// Raises the count on this transform and all its ancestors, so a count covers its own watchers as
// well as those below.
void Transform::AddWatchedCount(int delta)
{
    for (Transform* t = this; t; t = t->_parent)
        t->_watchedBelow += delta;
}

void Transform::NotifyWatchers()
{
    // A watcher only notes the change here; nothing it does may change the list.
    for (TransformWatcher* w = _watchers; w; w = w->_nextWatcher)
        w->OnTransformChanged();
}

void Transform::NotifySubtree()
{
    NotifyWatchers();
    // The own watchers are part of the count: with 2 of them and a count of 2 nothing below is
    // watched, while a count of 3 means one is.
    int own = 0;
    for (const TransformWatcher* w = _watchers; w; w = w->_nextWatcher)
        ++own;
    // The children are read only when one of them is watched: a character moved every frame would otherwise read
    // each of its children's transforms to learn that none is.
    if (_watchedBelow <= own)
        return;
    for (Transform* child : _children)
        if (child->_watchedBelow > 0)
            child->NotifySubtree();
}

// Reaches the watchers of this transform alone; children are not told.
void Transform::MarkLayerChanged()
{
    NotifyWatchers();
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return *t;
}

int Transform::GetSiblingIndex() const
{
    const auto& siblings = _parent ? _parent->_children : std::vector<Transform*>{};
    if (!_parent)
    {
        // A root has no sibling list, so its place comes from the scene's roots, or is 0 without a
        // scene.
        const Scene* scene = GetGameObject().GetScene();
        if (!scene)
            return 0;
        const auto& roots = scene->RootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

// The index counts places after this transform has been taken out: in A B C, moving A to 1 gives B
// A C. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index)
{
    if (!_parent)
    {
        Scene* scene = GetGameObject().GetScene();
        if (!scene)
            return;
        auto& roots = scene->_roots;
        std::erase(roots, &GetGameObject());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, &GetGameObject());
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    Changed(true);
}

void Transform::SetAsLastSibling()
{
    // Far above a real child count, so the clamp turns it into the last place.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

// A transform counts as a child of itself, which is how SetParent also refuses to make one its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor)
            return true;
    return false;
}

// Adds a parent before its children, depth first, and appends to what the list already holds.
void Transform::CollectTree(std::vector<GameObject*>& out) const
{
    out.push_back(&GetGameObject());
    for (const Transform* child : _children)
        child->CollectTree(out);
}

// Follows names separated by slashes, one level of direct children per name: "Arm/Hand" looks for
// Arm here, then Hand under it. The first child with a matching name is taken with no return to a
// later one of the same name. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children)
            if (child->GetGameObject().Name() == part)
            {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        // A trailing slash leaves an empty rest and ends the search, so "Arm/" finds the same
        // child as "Arm".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachFromParent()
{
    if (_parent)
    {
        // The whole subtree's watchers leave the ancestors' counts while the parent link still
        // leads to them.
        if (_watchedBelow > 0)
            _parent->AddWatchedCount(-_watchedBelow);
        std::erase(_parent->_children, this);
        _parent = nullptr;
        // Without a parent there is no parent stamp left to compare, so the transform's own stamp
        // must make the cached matrix stale.
        _changeStamp = ++s_lastChange;
    }
    else if (Scene* scene = GetGameObject().GetScene())
        scene->RemoveRoot(GetGameObject());
}

// Moves the subtree under another parent, or to the scene's roots for null. With
// worldPositionStays the local values are recomputed to keep the world pose; otherwise they stay
// and the object moves with its new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    if (parent && parent->IsChildOf(*this))
        return; // would make a cycle
    // World values depend on the old parent, so they are read before the detach.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    DetachFromParent();
    GameObject& self = GetGameObject();
    Scene* fromScene = self.GetScene();
    Scene* toScene = parent ? parent->GetGameObject().GetScene() : fromScene;
    if (toScene && fromScene && toScene != fromScene)
    {
        // The subtree moves to the parent's scene, which owns it from now on.
        std::vector<Transform*> stack{this};
        while (!stack.empty())
        {
            Transform* t = stack.back();
            stack.pop_back();
            // Gives null for an object that fromScene does not own, which is then not adopted.
            // Adopted objects are not listed as roots, because scenes differ here only when there
            // is a new parent.
            auto owned = fromScene->Release(t->GetGameObject());
            if (owned)
                toScene->Adopt(std::move(owned), false);
            for (Transform* c : t->_children)
                stack.push_back(c);
        }
    }
    _parent = parent;
    if (parent)
    {
        parent->_children.push_back(this);
        // The mirror of the detach: the new ancestors gain the watchers of the whole subtree.
        if (_watchedBelow > 0)
            parent->AddWatchedCount(_watchedBelow);
    }
    else if (toScene)
        toScene->AddRoot(self);

    if (worldPositionStays)
    {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1.0f};
        // World scale 2 under a parent scale of 4 gives local 0.5. Where the parent's scale is
        // almost zero no local value can restore the world scale, so the world scale itself is
        // used.
        auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-8f ? a : a / b; };
        _localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                       safeDiv(scale.z, parentScale.z)};
    }
    Changed(true);
    if (!self._constructing)
        self.RefreshActive();
}

Vector3 Transform::LocalEulerAngles() const
{
    return Quat::ToEuler(_localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    _localRotation = Quat::Euler(degrees);
    Changed();
}

const Matrix4x4& Transform::WorldMatrix() const
{
    // The parent comes first: this call may rebuild its matrix and raise the stamp that the next
    // test compares.
    const Matrix4x4* parent = _parent ? &_parent->WorldMatrix() : nullptr;
    // Stale after an own change or a later rebuild of the parent. If this matrix was built at 7
    // and the parent changes at 8, the parent is rebuilt with stamp 8, and 8 > 7 rebuilds this one
    // too.
    if (_changeStamp > _worldStamp || (_parent && _parent->_worldStamp > _worldStamp))
    {
        // Translation times rotation times scale, written out: the rotation's columns scaled, the position last.
        // Both matrices are affine (their last rows 0 0 0 1), so the product needs only the parent's first three
        // columns for the local's first three, summed in the order a full product sums them.
        const glm::mat3 rotation = glm::mat3_cast(_localRotation);
        const Vector3 c0 = rotation[0] * _localScale.x, c1 = rotation[1] * _localScale.y,
                      c2 = rotation[2] * _localScale.z;
        if (parent)
        {
            const Matrix4x4& p = *parent;
            _world[0] = p[0] * c0.x + p[1] * c0.y + p[2] * c0.z;
            _world[1] = p[0] * c1.x + p[1] * c1.y + p[2] * c1.z;
            _world[2] = p[0] * c2.x + p[1] * c2.y + p[2] * c2.z;
            _world[3] = p[0] * _localPosition.x + p[1] * _localPosition.y + p[2] * _localPosition.z + p[3];
        }
        else
            _world = Matrix4x4{Vector4(c0, 0.0f), Vector4(c1, 0.0f), Vector4(c2, 0.0f), Vector4(_localPosition, 1.0f)};
        _worldStamp = s_lastChange;
    }
    return _world;
}

Matrix4x4 Transform::WorldToLocalMatrix() const
{
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::Position() const
{
    // The transform's own rotation and scale do not affect its position, only those of its
    // ancestors do.
    if (!_parent)
        return _localPosition;
    return _parent->TransformPoint(_localPosition);
}

Quaternion Transform::Rotation() const
{
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

// Multiplies the scales axis by axis and ignores rotations, so it is approximate when a rotated
// child sits under a parent scaled unevenly.
Vector3 Transform::LossyScale() const
{
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

Vector3 Transform::EulerAngles() const
{
    return Quat::ToEuler(Rotation());
}

void Transform::SetPosition(const Vector3& p)
{
    _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
    Changed();
}

void Transform::SetRotation(const Quaternion& r)
{
    // Takes the parent's rotation out from the left: under a parent turned 90 degrees about an
    // axis, a world turn of 120 about it is stored as 30. Normalizing limits rounding drift.
    _localRotation = _parent ? Quat::Normalize(Quat::Inverse(_parent->Rotation()) * r) : r;
    Changed();
}

void Transform::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(Quat::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r)
{
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::Forward() const
{
    return Rotation() * Vec3::Forward;
}
Vector3 Transform::Right() const
{
    return Rotation() * Vec3::Right;
}
Vector3 Transform::Up() const
{
    return Rotation() * Vec3::Up;
}
void Transform::SetForward(const Vector3& forward)
{
    SetRotation(Quat::LookRotation(forward));
}

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    // Scale, then rotation, then position, and the result goes up through the parents. Unrotated,
    // with position 10 and scale 2, the point 3 becomes 16.
    Vector3 local = _localPosition + _localRotation * (_localScale * p);
    return _parent ? _parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    // Undoes TransformPoint from the outermost parent inwards: 16 less position 10 is 6, and
    // divided by scale 2 is 3 again.
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
    Vector3 unrotated = Quat::Inverse(_localRotation) * (inParent - _localPosition);
    // An axis scaled to almost nothing cannot be undone; its coordinate becomes 0 instead of
    // infinity.
    auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-8f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

Vector3 Transform::TransformDirection(const Vector3& d) const
{
    // Rotation alone, so the length is kept; TransformVector also applies the scales.
    return Rotation() * d;
}
Vector3 Transform::InverseTransformDirection(const Vector3& d) const
{
    return Quat::Inverse(Rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const
{
    // As TransformPoint but without the positions, since a vector has no place.
    Vector3 local = _localRotation * (_localScale * v);
    return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const
{
    Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
    Vector3 unrotated = Quat::Inverse(_localRotation) * inParent;
    auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-8f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, _localScale.x), safeDiv(unrotated.y, _localScale.y),
            safeDiv(unrotated.z, _localScale.z)};
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    // Both cases add in world units: under an unrotated parent of scale 2, a step of 1 changes the
    // local position by 0.5.
    if (relativeTo == Space::World)
        SetPosition(Position() + translation);
    else
        SetPosition(Position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    Quaternion q = Quat::Euler(eulerDegrees);
    if (relativeTo == Space::Self)
    {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left of the world rotation.
        _localRotation = Quat::Normalize(_localRotation * q);
        Changed();
    }
    else
        SetRotation(Quat::Normalize(q * Rotation()));
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo)
{
    if (relativeTo == Space::Self)
    {
        _localRotation = Quat::Normalize(_localRotation * Quat::AngleAxis(degrees, axis));
        Changed();
    }
    else
        SetRotation(Quat::Normalize(Quat::AngleAxis(degrees, axis) * Rotation()));
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    Vector3 forward = worldPosition - Position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // is kept.
    if (Vec::SqrMagnitude(forward) < 1e-12f)
        return;
    SetRotation(Quat::LookRotation(forward, worldUp));
}

} // namespace engine
