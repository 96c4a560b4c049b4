#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Quorvane::Helpers
{

class TransformExtensions
{
public:
    // The direct children, in child order.
    static std::vector<engine::Transform*> GetAllChildes(const engine::Transform& transform);

    // The T of each direct child that has one, in child order; grandchildren are not searched.
    template <class T> static std::vector<T*> GetAllFirstChildesOfType(const engine::Transform& transform)
    {
        std::vector<T*> found;
        for (engine::Transform* child : transform.Children())
            if (T* component = child->GetGameObject().GetComponent<T>())
                found.push_back(component);
        return found;
    }
};

} // namespace Quorvane::Helpers
