#include "game/boot/Sandbox/SdkSandboxBootstrap.h"

#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

namespace Quorvane::Boot
{

void SdkSandboxBootstrap::Bootstrap()
{
    _waiting = true;
}

void SdkSandboxBootstrap::Update()
{
    if (!_waiting || !PexiloSpace::PexiloRemoteConfig::Current().initialized)
        return;
    _waiting = false;
    SetEnabled(false);
    PexiloSpace::GdprPopup::ShowPopup();
}

} // namespace Quorvane::Boot
