/*
 * Bootstrap just raises a flag; Update polls until the SDK is initialised, then disables itself
 * and opens the window once.
 */
#include "game/boot/Sandbox/SdkSandboxBootstrap.h"

#include "game/sdk/Pexilo/Contracts/Pexilo.h"

namespace Quorvane::Boot
{

void SdkSandboxBootstrap::Bootstrap()
{
    _waiting = true;
}

void SdkSandboxBootstrap::Update()
{
    if (!_waiting || !Pexilo::initialized())
        return;
    _waiting = false;
    SetEnabled(false);
    Pexilo::ShowGDPRPopup();
}

} // namespace Quorvane::Boot
