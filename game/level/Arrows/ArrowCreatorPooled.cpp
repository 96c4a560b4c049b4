#include "game/level/Arrows/ArrowCreatorPooled.h"

#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowCreatorPooled::SetParticlesPlayer(VFX::IInstancedParticlesPlayer& particlesPlayer)
{
    _particlesPlayer = engine::Ref<VFX::IInstancedParticlesPlayer>(particlesPlayer);
}

void ArrowCreatorPooled::Initialize()
{
    _initialized = true;
}

} // namespace Quorvane::Environment::PointingArrows
