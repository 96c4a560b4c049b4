#include "game/level/Doors/Contracts/DoorAutoOpening.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/level/Doors/Contracts/Door.h"

namespace Quorvane::Doors
{

void DoorAutoOpening::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    if (!_door)
        Helpers::ThrowMisconfigured(*this, "DoorAutoOpening", "has no _door");
    Triggers::CharacterTrigger* trigger = _characterTrigger.Get();
    if (!trigger)
        return;
    trigger->Initialize();
    trigger->FirstItemEntered().Subscribe(this, &DoorAutoOpening::OnFirstEntered);
    trigger->LastItemExited().Subscribe(this, &DoorAutoOpening::OnLastExited);
}

void DoorAutoOpening::DisableLogic()
{
    if (Triggers::CharacterTrigger* trigger = _characterTrigger.Get())
        trigger->DisableLogic();
}

void DoorAutoOpening::OnFirstEntered(Characters::Character&)
{
    // A switched-off trigger raises nothing, so reaching here means the door still works by itself.
    _door->Open(Door::OpenDirection::Normal);
}

void DoorAutoOpening::OnLastExited(Characters::Character&)
{
    _door->CloseImmediate();
}

void DoorAutoOpening::OnDestroy()
{
    if (Triggers::CharacterTrigger* trigger = _characterTrigger.Get())
    {
        trigger->FirstItemEntered().Unsubscribe(this, &DoorAutoOpening::OnFirstEntered);
        trigger->LastItemExited().Unsubscribe(this, &DoorAutoOpening::OnLastExited);
    }
}

void DoorAutoOpening::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_door", _door);
    visitor("_characterTrigger", _characterTrigger);
}

} // namespace Quorvane::Doors
