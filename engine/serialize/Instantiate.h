#pragma once

#include "engine/math/Vector.h"

#include <type_traits>

namespace engine
{

class GameObject;
class Transform;
class Component;

// Deep-copies an object tree: every component is created anew through the registry with its designer-set
// fields copied, and references into the original tree point into the copy. The copy wakes at once.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Instantiates the component's object and returns the copy's matching component.
Component& InstantiateComponent(const Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation);

template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, Transform* parent = nullptr)
{
    return static_cast<T&>(InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T& Instantiate(const T& original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr)
{
    return static_cast<T&>(InstantiateComponent(original, parent, &position, &rotation));
}

} // namespace engine
