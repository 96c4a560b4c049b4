/*
 * Makes scene copies of one template component for whoever holds it as an IFactory. Template and
 * parent are kept as Refs and looked up again at each call, so the factory sees their state at
 * that moment and not at its construction.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/Pools/Contracts/IFactory.h"
#include "game/core/Pools/MissingTemplate.h"

#include <concepts>

namespace Quorvane::Pool
{

// Copies a template component under a parent, with no other set-up.
template <class T> class SceneObjectFactory final : public IFactory<T>
{
public:
    SceneObjectFactory(T* templateItem, engine::Transform* parent) : _template(templateItem), _parent(parent) {}

    T& CreateNewItem() override
    {
        static_assert(std::derived_from<T, engine::Component>, "the factory's items are components");
        T* original = _template.Get();
        // The throwing helper doesn't return, so the dereference below is reached only with a live
        // template.
        if (!original)
            ThrowMissingTemplate("Scene Object");
        return engine::Instantiate(*original, _parent.Get());
    }

private:
    engine::Ref<T> _template;
    engine::Ref<engine::Transform> _parent;
};

} // namespace Quorvane::Pool
