#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;
class SandboxOrbSender;

// The boss sandbox's show, once the scene and its combat have started: the orb sender's pool, over the scene's
// particles. The fighters hold the weapons placed for them from the start; the leaderless squads start by
// themselves.
class BossSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<SandboxOrbSender> _orbSender;
};

} // namespace Quorvane::Boot
