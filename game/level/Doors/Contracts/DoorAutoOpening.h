#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Environment::Doors
{

class Door;

// Opens its door for any character that walks into its trigger, swinging away from him, and closes it when the
// last one has left. A building switches this off before it opens its door for good.
class DoorAutoOpening : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    // Once: initialises the trigger and listens to it; later calls do nothing. Also run when it is created,
    // after its door's own initialisation.
    void Initialize() override;
    // Switching the trigger off lets everyone inside leave while still counting as inside, so the door keeps
    // whatever state it has.
    void DisableLogic() override;
    void EnableLogic() override;
    // Present for the interface: the opener itself raises neither.
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }

    Doors::Door* Door() const { return _door.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemEntered(Characters::Character& character);
    void OnItemExited(Characters::Character& character);

    engine::Ref<Triggers::CharacterTrigger> _triggerToOpen;
    engine::Ref<Doors::Door> _door;
    bool _initialized = false;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Environment::Doors
