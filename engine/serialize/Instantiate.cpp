/*
 * Copies a game object tree in two passes. CloneTree creates the objects and components and
 * records which copy stands for which original; InstantiateImpl then redirects references with
 * that record, which has to wait because a component may refer to something later in the tree.
 * Both passes run between BeginBuild and EndBuild, and a failure removes the partial copy before
 * the exception travels on. The public functions add the placement, or find the copy's matching
 * component.
 */
#include "engine/serialize/Instantiate.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldCopy.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine
{

namespace
{
struct CloneContext
{
    Engine& engine;
    // Holds objects, transforms and other components alike, since a reference may point to any of
    // them.
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> components;
    GameObject* root = nullptr; // the first object made, so that a failed copy can be removed whole
};

// Works depth first: an object and its components are complete before its children are made under
// the new transform.
GameObject& CloneTree(CloneContext& ctx, const GameObject& original, Scene& scene, Transform* parent)
{
    GameObject& copy = scene.CreateGameObject(original.Name(), parent);
    // Set by the outermost call only. It is needed because a throw further down means no reference
    // is returned to the caller.
    if (!ctx.root)
        ctx.root = &copy;
    copy.SetActive(original.ActiveSelf());
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    ctx.map[&original] = &copy;
    ctx.map[&from] = &to;

    for (const auto& component : original.Components())
    {
        // The new object already has a transform, filled above. Skipping destroyed components
        // shifts the later indices, which InstantiateComponent makes up for.
        if (component.get() == &from || component->IsDestroyed())
            continue;
        const Component& source = *component; // named first, so typeid's operand has no side effects
        std::type_index type(typeid(source));
        auto made = ctx.engine.Components().Create(type);
        if (!made)
        {
            std::string message = "Instantiate: component type " + std::string(type.name()) + " on '" +
                                  original.Name() + "' is not registered";
            Log::Error(message, &original);
            throw std::logic_error(message);
        }
        // References copied here still point into the original tree until RemapRefs runs.
        CopyFields(*component, *made);
        made->SetName(component->Name());
        made->SetEnabled(component->Enabled());
        Component& attached = copy.AttachComponent(std::move(made));
        ctx.map[component.get()] = &attached;
        ctx.components.emplace_back(component.get(), &attached);
    }
    for (const Transform* child : from.Children())
        CloneTree(ctx, child->GetGameObject(), scene, &to);
    return copy;
}

GameObject& InstantiateImpl(const GameObject& original, Transform* parent, bool worldPositionStays,
                            const Vector3* position, const Quaternion* rotation)
{
    Engine& engine = original.GetEngine();
    // A parent decides the scene; without one the active scene is used, and the persistent scene
    // stands in when that gives none.
    Scene* scene = parent ? parent->GetGameObject().GetScene() : engine.Scenes().ActiveScene();
    if (!scene)
        scene = &engine.Scenes().PersistentScene();
    CloneContext ctx{engine, {}, {}};
    engine.BeginBuild();
    GameObject* root = nullptr;
    try
    {
        root = &CloneTree(ctx, original, *scene, parent);
        for (auto& [from, to] : ctx.components)
            RemapRefs(*to, ctx.map);
        Transform& t = root->GetTransform();
        // Takes effect only with both pointers set; one alone is ignored.
        if (position && rotation)
        {
            t.SetPosition(*position);
            t.SetRotation(*rotation);
        }
        else if (worldPositionStays)
        {
            // The copied local values mean another place under another parent. With unrotated,
            // unscaled parents, an original at 5 under a parent at 3 has local 2; under a parent
            // at 10 its copy would land at 12, and this puts it back at 5. Scale stays local.
            t.SetPosition(original.GetTransform().Position());
            t.SetRotation(original.GetTransform().Rotation());
        }
    }
    catch (...)
    {
        // Closes the build before the destruction, so BeginBuild is matched once on this path as
        // on the normal one.
        engine.EndBuild();
        // Uses ctx.root because the local root is still null when CloneTree throws.
        if (ctx.root)
            engine.DestroyImmediate(*ctx.root);
        throw;
    }
    engine.EndBuild();
    return *root;
}
} // namespace

GameObject& Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays)
{
    return InstantiateImpl(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject& Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent)
{
    return InstantiateImpl(original, parent, false, &position, &rotation);
}

Component& InstantiateComponent(const Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation)
{
    const GameObject& go = original.GetGameObject();
    GameObject& copy = InstantiateImpl(go, parent, false, position, rotation);
    // The matching component sits at the same index.
    const auto& from = go.Components();
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == &original)
        {
            // Destroyed components were skipped while copying; count only live ones.
            std::size_t live = 0;
            // With a transform, a destroyed component and the wanted one, i is 2 but live is 1,
            // the wanted component's index in the copy.
            for (std::size_t j = 0; j < i; ++j)
                live += from[j]->IsDestroyed() ? 0 : 1;
            return *copy.Components().at(live);
        }
    return copy.GetTransform();
}

} // namespace engine
