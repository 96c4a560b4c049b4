#pragma once

#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Boot
{

// The SDK sandbox's own step, after the default bootstrap: it opens the SDK's consent window once the SDK is
// initialised (its remote configuration is applied then: the window's texts, and the links that choose its
// layout). Where the SDK never starts, the window never opens.
class SdkSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

protected:
    // Until the window opens: the scene's objects are not active yet while it starts.
    void Update() override;

private:
    bool _waiting = false;
};

} // namespace Quorvane::Boot
