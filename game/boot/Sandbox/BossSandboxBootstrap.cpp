/*
 * Bootstrap takes the particles player from the default scene bootstrap and initializes the orb
 * sender with it. It therefore has to run after that bootstrap.
 */
#include "game/boot/Sandbox/BossSandboxBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/Sandbox/SandboxOrbSender.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void BossSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_orbSender", _orbSender);
}

void BossSandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BossSandboxBootstrap", std::string("has no ") + field);
}

void BossSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_orbSender), "_orbSender");
    VFX::IInstancedParticlesPlayer* particles = _defaultSceneBootstrap->ParticlesPlayer();
    // The reference to the bootstrap can be set while its particles player is still null, so the
    // result needs its own check. Initialize takes a reference, and a null pointer must not be
    // dereferenced for it.
    RequireField(particles != nullptr, "particles player: its _defaultSceneBootstrap has not run");
    _orbSender->Initialize(*particles);
}

} // namespace Quorvane::Boot
