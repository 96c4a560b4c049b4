#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <typeindex>
#include <unordered_map>

// A component base that caches look-ups of the components on its object by type. A missing component is not
// cached, so the next call searches again; a destroyed one is searched for again.
class ImprovedComponent : public engine::Component
{
public:
    template <class T> T* GetCachedComponent()
    {
        const std::type_index type(typeid(T));
        if (auto it = cachedComponents.find(type); it != cachedComponents.end())
            if (engine::Component* cached = it->second.Get())
                return dynamic_cast<T*>(cached);
        T* found = GetComponent<T>();
        if (found)
            cachedComponents.insert_or_assign(type,
                                              engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(found)));
        return found;
    }

    template <class T> bool TryGetCachedComponent(T*& component)
    {
        component = GetCachedComponent<T>();
        return component != nullptr;
    }

private:
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> cachedComponents;
};
