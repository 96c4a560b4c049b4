#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Doors/Contracts/Door.h"

namespace engine
{
class ParticleSystem;
class Transform;
} // namespace engine

namespace Quorvane::Environment::Doors
{
class DoorAutoOpening;
}

namespace Quorvane::Buildings
{

// The finished look of a building: its mesh, its main door and the particles of the first entry.
class BuildingVisual : public engine::Component
{
public:
    // Initialises the main door when there is one.
    void Initialize();
    void Show();
    void Hide();
    // The door stops opening by itself, closes at once and swings open in the building's direction; the first-
    // enter particles play. Nothing without a main door.
    void OpenDoorAfterBuildingFinished();

    engine::Transform* Mesh() const { return _mesh.Get(); }
    Environment::Doors::DoorAutoOpening* MainDoor() const { return _mainDoor.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Transform> _mesh;
    Environment::Doors::Door::OpenDirection _openDirection = Environment::Doors::Door::OpenDirection::Normal;
    engine::Ref<Environment::Doors::DoorAutoOpening> _mainDoor;
    engine::Ref<engine::ParticleSystem> _firstEnterParticles;
};

} // namespace Quorvane::Buildings
