/*
 * Adds the surface's sound type to the serialized fields; the ray distance is left out as run-time
 * state.
 */
#include "game/core/Audio/Sounds/SurfaceData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Core::Sounds
{

void SurfaceData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_soundType", _soundType);
}

} // namespace Quorvane::Core::Sounds
