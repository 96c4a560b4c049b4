#include "game/level/Arrows/ArrowCreatorPooled.h"

#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Level::Arrows
{

void ArrowCreatorPooled::SetParticlesPlayer(Core::VFX::IInstancedParticlesPlayer& particlesPlayer)
{
    _particlesPlayer = engine::Ref<Core::VFX::IInstancedParticlesPlayer>(particlesPlayer);
}

void ArrowCreatorPooled::Initialize()
{
    _initialized = true;
}

} // namespace Quorvane::Level::Arrows
