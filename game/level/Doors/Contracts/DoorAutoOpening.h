#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Doors
{

class Door;

// Opens its door while characters stand in its trigger and closes it when the last one leaves. A building
// switches this off before it swings its door open for good.
class DoorAutoOpening : public engine::Component
{
public:
    // Once: initialises the trigger and listens to it; later calls do nothing.
    void Initialize();
    // The door no longer opens or closes by itself.
    void DisableLogic();

    Doors::Door* Door() const { return _door.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnFirstEntered(Characters::Character& character);
    void OnLastExited(Characters::Character& character);

    engine::Ref<Doors::Door> _door;
    engine::Ref<Triggers::CharacterTrigger> _characterTrigger;
    bool _initialized = false;
};

} // namespace Quorvane::Doors
