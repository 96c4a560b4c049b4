#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/Pools/Contracts/IFactory.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/MissingTemplate.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Quorvane::Pool
{

// Copies a template component and sets the copy up: first the owner's construct callback (where it injects
// dependencies), then the copy's own Initialize().
template <class T> class ComponentInitializableFactory final : public IFactory<T>
{
public:
    using ConstructAction = std::function<void(T&)>;

    ComponentInitializableFactory(T* templateItem, ConstructAction constructAction)
        : _template(templateItem), _constructAction(std::move(constructAction))
    {
    }

    T& CreateNewItem() override
    {
        static_assert(std::derived_from<T, engine::Component> && std::derived_from<T, IInitializable>,
                      "the factory's items are components that can be initialised");
        T* original = _template.Get();
        if (!original)
            ThrowMissingTemplate("Pooled Item");
        // At the scene root, at the template's own pose.
        const engine::Transform& pose = original->GetTransform();
        T& copy = engine::Instantiate(*original, pose.Position(), pose.Rotation());
        if (_constructAction)
            _constructAction(copy);
        copy.Initialize();
        return copy;
    }

private:
    engine::Ref<T> _template;
    ConstructAction _constructAction;
};

} // namespace Quorvane::Pool
