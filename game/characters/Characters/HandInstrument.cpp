/*
 * Exposes the instrument's reference to its hand data to the field visitor, after the base
 * component's fields.
 */
#include "game/characters/Characters/HandInstrument.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/HandInstrumentData.h"

namespace Quorvane::Characters
{

void HandInstrument::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_handItemData", _handItemData);
}

} // namespace Quorvane::Characters
