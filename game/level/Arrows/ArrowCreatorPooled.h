#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Core::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Arrows
{

// The pool of the scene's guidance arrows. So far it only keeps the particles player the arrows will play through.
class ArrowCreatorPooled final : public engine::Component
{
public:
    void SetParticlesPlayer(Core::VFX::IInstancedParticlesPlayer& particlesPlayer);
    // Once; later calls do nothing.
    void Initialize();

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Core::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Arrows
