/*
 * Switches an item between working and idle: the sphere collider, when there is one, and the
 * enabled or disabled event change together, and the outline type picks one material for the
 * item's renderers. Release passes through DisableLogic, then deactivates the object and raises
 * the released event last. ResetData restores the default outline and the enabled logic, but
 * leaves the object's active state alone.
 */
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldResources
{

engine::Vector3 WorldResource::Position() const
{
    return GetTransform().Position();
}

void WorldResource::EnableLogic()
{
    if (engine::SphereCollider* collider = _collider.Get())
        collider->SetEnabled(true);
    _logicBecameEnabled.Invoke(*this);
}

void WorldResource::DisableLogic()
{
    if (engine::SphereCollider* collider = _collider.Get())
        collider->SetEnabled(false);
    // Trigger volumes drop the item and unsubscribe while this runs.
    _logicBecameDisabled.InvokeSafe(*this);
}

void WorldResource::Release()
{
    // Listeners of the disabled event run before this object is deactivated; listeners of the
    // released event find the collider already off.
    DisableLogic();
    GetGameObject().SetActive(false);
    _released.RaiseLastToFirst(*this);
}

void WorldResource::ResetData()
{
    SetOutlineType(OutlineType::Default);
    EnableLogic();
}

void WorldResource::SetOutlineType(OutlineType outlineType)
{
    if (_renderers.empty())
        return;
    const WorldResourceType* type = _resourceType.Get();
    if (!type)
        return;
    engine::Material* material = type->GetMaterialOutline(outlineType);
    for (const engine::Ref<engine::Renderer>& renderer : _renderers)
        if (engine::Renderer* r = renderer.Get())
            r->SetSharedMaterial(material);
}

void WorldResource::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_resourceType", _resourceType);
    visitor("_collider", _collider);
    visitor("_renderers", _renderers);
}

} // namespace Quorvane::WorldResources
