#include "engine/platform/DesktopAdConsentSdk.h"

#include "engine/core/Log.h"

namespace engine
{

void DesktopAdConsentSdk::ShowConsentDialogForExistingUser(std::function<void()> completed)
{
    // No dialog outside the GDPR region: it closes as soon as it is asked for.
    Log::Message("Ad consent dialog asked for: none on a desktop");
    if (completed)
        completed();
}

void DesktopAdConsentSdk::SetHasUserConsent(bool consent)
{
    _consent = consent;
    Log::MessageF("Ad consent recorded: {}", consent ? "given" : "refused");
}

} // namespace engine
