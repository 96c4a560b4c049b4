#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Environment::PointingArrows
{

// The pool of the scene's guidance arrows. So far it only keeps the particles player the arrows will play through.
class ArrowCreatorPooled final : public engine::Component
{
public:
    void SetParticlesPlayer(VFX::IInstancedParticlesPlayer& particlesPlayer);
    // Once; later calls do nothing.
    void Initialize();

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
