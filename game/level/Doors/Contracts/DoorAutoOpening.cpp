#include "game/level/Doors/Contracts/DoorAutoOpening.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/level/Doors/Contracts/Door.h"

namespace Quorvane::Environment::Doors
{

void DoorAutoOpening::Awake()
{
    // Made in code (tests, tools), the door is wired after creation: the first explicit call then does the work.
    if (!_door)
        return;
    _door->Initialize();
    Initialize();
}

void DoorAutoOpening::Initialize()
{
    if (_initialized)
        return;
    if (!_door)
        Helpers::ThrowMisconfigured(*this, "DoorAutoOpening", "has no _door");
    _initialized = true;
    Triggers::CharacterTrigger* trigger = _triggerToOpen.Get();
    // Without a trigger the door only opens and closes from code (a building's).
    if (!trigger)
        return;
    trigger->Initialize();
    trigger->ItemEntered().Subscribe(this, &DoorAutoOpening::OnItemEntered);
    trigger->ItemExited().Subscribe(this, &DoorAutoOpening::OnItemExited);
}

void DoorAutoOpening::EnableLogic()
{
    if (Triggers::CharacterTrigger* trigger = _triggerToOpen.Get())
        trigger->EnableLogic();
}

void DoorAutoOpening::DisableLogic()
{
    if (Triggers::CharacterTrigger* trigger = _triggerToOpen.Get())
        trigger->DisableLogic();
}

void DoorAutoOpening::OnItemEntered(Characters::Character& character)
{
    Doors::Door* door = _door.Get();
    if (!door || door->Opened())
        return;
    const engine::Vector3 offset = GetTransform().Position() - character.Position();
    const float length = engine::Vec::Magnitude(offset);
    const engine::Vector3 direction = length > 0.0f ? offset / length : engine::Vector3{0.0f};
    // Behind the opener (or on it) the door swings its normal way, in front of it the other way: away from him.
    const bool behind = engine::Vec::Dot(GetTransform().Forward(), direction) >= 0.0f;
    door->Open(behind ? Door::OpenDirection::Normal : Door::OpenDirection::Inverse);
}

void DoorAutoOpening::OnItemExited(Characters::Character&)
{
    // The trigger switched off still counts its characters as inside while they leave: the door stays.
    const Triggers::CharacterTrigger* trigger = _triggerToOpen.Get();
    if (trigger && trigger->HasEnteredItemsInside())
        return;
    if (Doors::Door* door = _door.Get())
        door->Close();
}

void DoorAutoOpening::OnDestroy()
{
    if (Triggers::CharacterTrigger* trigger = _triggerToOpen.Get())
    {
        trigger->ItemEntered().Unsubscribe(this, &DoorAutoOpening::OnItemEntered);
        trigger->ItemExited().Unsubscribe(this, &DoorAutoOpening::OnItemExited);
    }
}

void DoorAutoOpening::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_triggerToOpen", _triggerToOpen);
    visitor("_door", _door);
}

} // namespace Quorvane::Environment::Doors
