#include "game/combat/Chest/ChestFakeItem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace Quorvane::Environment::Chests
{

void ChestFakeItem::Construct(WorldResources::IWorldResourceCreator& worldResourceCreator)
{
    _worldResourceCreator.Reset(&worldResourceCreator);
}

void ChestFakeItem::Initialize()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Initialize();
}

void ChestFakeItem::SetResource(WorldResources::WorldResourceType& resourceType)
{
    // The old item is given back first, so at most one is held. Clearing the reference right after
    // means that a return for want of a creator leaves no pointer to a released item.
    if (WorldResources::WorldResource* previous = _currentResource.Get())
        previous->Release();
    _currentResource.Reset();
    WorldResources::IWorldResourceCreator* creator = _worldResourceCreator.Get();
    if (!creator)
        return;
    engine::Transform& parent = _resourceParent ? *_resourceParent : GetTransform();
    // Created at the parent's own position and rotation, so it already sits in place when it is
    // attached. Its logic is switched off because it is there only to be looked at.
    WorldResources::WorldResource& item = creator->CreateResource(resourceType, parent.Position(), parent.Rotation());
    item.DisableLogic();
    item.GetTransform().SetParent(&parent, true);
    _currentResource.Reset(&item);
}

void ChestFakeItem::Show(const engine::Vector3& position)
{
    GetTransform().SetPosition(position);
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Show();
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
}

// Keeps the current resource, so a later Show presents the same item unless SetResource is called
// in between.
void ChestFakeItem::Hide()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->Hide();
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop();
}

void ChestFakeItem::HideImmediate()
{
    if (Displayer::ScaleDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
    if (engine::ParticleSystem* particles = _particles.Get())
    {
        particles->Stop();
        // Stopping ends the emission; clearing also removes the particles still in the air, so
        // nothing lingers.
        particles->Clear();
    }
}

void ChestFakeItem::Update()
{
    engine::Transform& transform = GetTransform();
    // Scaled by the frame time to turn equally fast at any frame rate: a speed of 90 over a 0.02 s
    // frame adds 1.8.
    transform.SetRotation(transform.Rotation() *
                          engine::Quat::Euler(0.0f, _rotationSpeed * engine::Time::DeltaTime(), 0.0f));
}

void ChestFakeItem::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_rotationSpeed", _rotationSpeed);
    visitor("_resourceParent", _resourceParent);
    visitor("_displayer", _displayer);
    visitor("_particles", _particles);
}

} // namespace Quorvane::Environment::Chests
