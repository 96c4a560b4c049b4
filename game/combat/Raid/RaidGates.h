#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Doors/Contracts/Door.h"

namespace engine
{
class GameObject;
}

namespace Quorvane::Environment::Raid
{

// A gate of the raid levels: a door, and an object that blocks the passage while the door is closed.
class RaidGates final : public engine::Component
{
public:
    // Lifts the blocker and opens the door in the gate's direction.
    void Open();
    // Puts the blocker back and closes the door.
    void Close();

    Doors::Door* Door() const { return _door.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Doors::Door> _door;
    Doors::Door::OpenDirection _openDirection = Doors::Door::OpenDirection::Normal;
    engine::Ref<engine::GameObject> _collider;
};

} // namespace Quorvane::Environment::Raid
