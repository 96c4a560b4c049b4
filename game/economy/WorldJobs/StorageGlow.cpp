/*
 * Plays a particle system while a holder has items and sets its transform from their count. Start
 * subscribes to the holder's added and removed events and catches up with what is already stored.
 * After that the handlers play the particles at the first item and stop them after the last, while
 * Resize turns the count into a blend between the two setups.
 */
#include "game/economy/WorldJobs/StorageGlow.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include <algorithm>

namespace Quorvane::WorldJobs
{

void StorageGlow::Start()
{
    WorldResources::WorldResourcesHolder* holder = _resourceHolder.Get();
    if (!holder)
        return;
    holder->WorldResourceAdded().Subscribe(this, &StorageGlow::OnItemAdded);
    holder->WorldResourceRemoved().Subscribe(this, &StorageGlow::OnItemRemoved);
    // Items stored before the subscription raised no event here, so the glow is started and sized
    // by hand.
    if (holder->HasStoredResources())
    {
        if (engine::ParticleSystem* particles = _particles.Get())
            particles->Play();
        Resize();
    }
}

void StorageGlow::OnItemAdded(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource&)
{
    // Relies on the holder counting the item before it raises the event: a count of 1 then marks
    // the first item, and later ones only change the size.
    if (holder.StoredResourcesCount() == 1)
        if (engine::ParticleSystem* particles = _particles.Get())
            particles->Play();
    Resize();
}

void StorageGlow::OnItemRemoved(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource&)
{
    // The count is read after the removal. At zero the transform is left as it was, and the next
    // item added sets it again.
    if (holder.StoredResourcesCount() == 0)
    {
        if (engine::ParticleSystem* particles = _particles.Get())
            particles->Stop();
        return;
    }
    Resize();
}

void StorageGlow::Resize()
{
    engine::ParticleSystem* particles = _particles.Get();
    const WorldResources::WorldResourcesHolder* holder = _resourceHolder.Get();
    if (!particles || !holder)
        return;
    // With a minimum of 1 and a maximum of 3, one item gives 0, two give 0.5 and three give 1;
    // five would give 2 and are clamped to 1. Equal limits would divide by zero, so they use the
    // small setup.
    const int range = _maxItemsSize - _minItemsSize;
    const float t =
        range == 0 ? 0.0f
                   : std::clamp(static_cast<float>(holder->StoredResourcesCount() - _minItemsSize) / range, 0.0f, 1.0f);
    // The three parts share one factor and are set in local space, so the glow stays relative to
    // its parent.
    engine::Transform& node = particles->GetTransform();
    node.SetLocalPosition(engine::Vec::Lerp(_minSizeTransformData.Position, _maxSizeTransformData.Position, t));
    node.SetLocalScale(engine::Vec::Lerp(_minSizeTransformData.Scale, _maxSizeTransformData.Scale, t));
    node.SetLocalRotation(engine::Quat::Lerp(_minSizeTransformData.Rotation, _maxSizeTransformData.Rotation, t));
}

void StorageGlow::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_minItemsSize", _minItemsSize);
    visitor("_minSizeTransformData", _minSizeTransformData);
    visitor("_maxItemsSize", _maxItemsSize);
    visitor("_maxSizeTransformData", _maxSizeTransformData);
    visitor("_resourceHolder", _resourceHolder);
    visitor("_particles", _particles);
}

} // namespace Quorvane::WorldJobs
