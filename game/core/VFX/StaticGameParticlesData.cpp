/*
 * Reads the effect list that GlobalInstancedParticlesPlayer turns into pools at Initialize.
 */
#include "game/core/VFX/StaticGameParticlesData.h"

namespace Quorvane::VFX
{

void StaticGameParticlesData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_allGameParticles", _allGameParticles);
}

} // namespace Quorvane::VFX
