#pragma once

#include "engine/platform/IAdConsentSdk.h"

#include <vector>

namespace engine::testing
{

// The test engine's second-ad-SDK consent calls: the geography as the test sets it (not the GDPR region by
// default), the dialogs asked for counted and closed at once, the consent kept.
class RecordingAdConsentSdk final : public IAdConsentSdk
{
public:
    ConsentGeography geography = ConsentGeography::Other;
    int dialogsShown = 0;
    std::vector<bool> consentsSet;

    ConsentGeography UserGeography() override { return geography; }
    void ShowConsentDialogForExistingUser(std::function<void()> completed) override;
    void SetHasUserConsent(bool consent) override { consentsSet.push_back(consent); }
    bool HasUserConsent() override { return !consentsSet.empty() && consentsSet.back(); }
};

} // namespace engine::testing
