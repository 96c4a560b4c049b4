#pragma once

#include <functional>

namespace engine
{

// Where the second ad SDK places the user for its consent flow.
enum class ConsentGeography
{
    Unknown,
    Gdpr,
    Other,
};

// The consent calls of the second ad-mediation SDK (the one behind app-open ads). Main thread only.
class IAdConsentSdk
{
public:
    virtual ~IAdConsentSdk() = default;
    // The consent flow's user geography from the SDK's configuration.
    virtual ConsentGeography UserGeography() = 0;
    // The SDK's own consent dialog for a user who has used the app before; `completed` runs when it closes.
    virtual void ShowConsentDialogForExistingUser(std::function<void()> completed) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() = 0;
};

} // namespace engine
