/*
 * Controls how a finished building appears and how its door reacts when construction ends. Show
 * and Hide switch the whole object, whereas the mesh is exposed separately so that a caller can
 * hide it alone.
 */
#include "game/economy/Building/BuildingVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"

namespace Quorvane::Buildings
{

void BuildingVisual::Initialize()
{
    if (Environment::Doors::DoorAutoOpening* door = _mainDoor.Get())
        door->Initialize();
}

void BuildingVisual::Show()
{
    GetGameObject().SetActive(true);
}

void BuildingVisual::Hide()
{
    GetGameObject().SetActive(false);
}

void BuildingVisual::OpenDoorAfterBuildingFinished()
{
    Environment::Doors::DoorAutoOpening* autoOpening = _mainDoor.Get();
    if (!autoOpening)
        return;
    // The automatic logic goes off first so that it cannot work against the commands below.
    // Closing immediately then gives the swing a shut door to start from, whatever position the
    // door was in.
    autoOpening->DisableLogic();
    if (Environment::Doors::Door* door = autoOpening->Door())
    {
        door->CloseImmediate();
        door->Open(_openDirection);
    }
    if (engine::ParticleSystem* particles = _firstEnterParticles.Get())
        particles->Play(true);
}

void BuildingVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mesh", _mesh);
    visitor("_openDirection", _openDirection);
    visitor("_mainDoor", _mainDoor);
    visitor("_firstEnterParticles", _firstEnterParticles);
}

} // namespace Quorvane::Buildings
