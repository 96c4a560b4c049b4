/*
 * Keeps a door and its blocker in step: Open switches the blocker off before opening the door,
 * Close switches it on before closing.
 */
#include "game/combat/Raid/RaidGates.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Environment::Raid
{

void RaidGates::Open()
{
    // Checked first, so a gate without a door fails with its blocker unchanged.
    if (!_door)
        Helpers::ThrowMisconfigured(*this, "RaidGates", "has no _door");
    // The blocker is optional; the door works without one.
    if (engine::GameObject* blocker = _collider.Get())
        blocker->SetActive(false);
    _door->Open(_openDirection);
}

void RaidGates::Close()
{
    if (!_door)
        Helpers::ThrowMisconfigured(*this, "RaidGates", "has no _door");
    if (engine::GameObject* blocker = _collider.Get())
        blocker->SetActive(true);
    _door->Close();
}

void RaidGates::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_door", _door);
    visitor("_openDirection", _openDirection);
    visitor("_collider", _collider);
}

} // namespace Quorvane::Environment::Raid
