/*
 * Lends out components on new objects and queues returned ones at the back, so the one that waited
 * longest goes out first. Initialize() fills the queue, GetElement() takes from its front and
 * falls back to CreateElement() when nothing usable is left. The capacity is therefore a starting
 * count and no upper limit.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Pool
{

// A first-in, first-out pool of new empty objects, each carrying a fresh T under the holder; it switches
// nothing on or off.
template <class T> class SimplePool final
{
public:
    SimplePool(engine::Transform* holder, int capacity, std::string objectName)
        : _holder(holder), _capacity(capacity), _objectName(std::move(objectName))
    {
    }

    void Initialize()
    {
        // Each call adds another full set, and a capacity of zero or less adds none. With 3, the
        // queue grows by three elements.
        for (int i = 0; i < _capacity; ++i)
            _components.emplace_back(&CreateElement());
    }

    T& GetElement()
    {
        while (!_components.empty())
        {
            T* element = _components.front().Get(); // empty when destroyed with its scene meanwhile
            // The entry leaves the queue even when its object is gone, so dead entries are dropped
            // on the way and the loop ends.
            _components.erase(_components.begin());
            if (element)
                return *element;
        }
        return CreateElement();
    }

    // Return an element once per use: duplicates are not looked for, and an element queued twice
    // would be handed out twice.
    void ReturnElement(T& element) { _components.emplace_back(&element); }

private:
    T& CreateElement()
    {
        static_assert(std::derived_from<T, engine::Component>, "a simple pool's items are components");
        engine::Transform* holder = _holder.Get();
        // The holder's own scene comes first, then the active scene, and the persistent one when
        // neither exists.
        engine::Scene* scene = holder ? holder->GetGameObject().GetScene() : nullptr;
        if (!scene)
            scene = engine::Engine::Current().Scenes().ActiveScene();
        if (!scene)
            scene = &engine::Engine::Current().Scenes().PersistentScene();
        return scene->CreateGameObject(_objectName, holder).template AddComponent<T>();
    }

    engine::Ref<engine::Transform> _holder;
    int _capacity = 0;
    std::string _objectName;
    std::vector<engine::Ref<T>> _components;
};

} // namespace Quorvane::Pool
