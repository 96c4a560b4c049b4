/*
 * Exposes a carried pile's mover and stacker settings to reflection, after the fields of the base
 * holder.
 */
#include "game/economy/WorldResources/CharacterResourceHolder.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldResources
{

void CharacterResourceHolder::Reflect(engine::FieldVisitor& visitor)
{
    WorldResourcesHolder::Reflect(visitor);
    visitor("_itemsMover", _itemsMover);
    visitor("_itemStacker", _itemStacker);
}

} // namespace Quorvane::WorldResources
