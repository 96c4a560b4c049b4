#pragma once

#include "engine/platform/IAdConsentSdk.h"

namespace engine
{

// The second ad SDK's consent calls on a desktop: the user is never in the GDPR region, so its own dialog is
// never needed; the consent given is kept (and logged) for whoever asks.
class DesktopAdConsentSdk final : public IAdConsentSdk
{
public:
    ConsentGeography UserGeography() override { return ConsentGeography::Other; }
    void ShowConsentDialogForExistingUser(std::function<void()> completed) override;
    void SetHasUserConsent(bool consent) override;
    bool HasUserConsent() override { return _consent; }

private:
    bool _consent = false;
};

} // namespace engine
