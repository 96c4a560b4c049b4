#pragma once

#include "engine/platform/INativePlugin.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class NativeMessages;
}

namespace engine::testing
{

// One call or field read, with its arguments as text (the app token included: it stays in memory).
struct RecordedNativeCall
{
    std::string method; // the native name: "Init", "CheckIdfa", "getFcmTokeForPexiloAnalytic", ...
    std::vector<std::string> arguments;
};

// The test engine's native plugin: it records every call and read, answers the consent step "Done" the next
// frame and returns the desktop's values, each changeable. Knobs: the consent answer held back (sent late with
// SendConsent, or never), "CheckIdfa" held true, reads or single calls that throw NativePluginError.
class RecordingNativePlugin final : public INativePlugin
{
public:
    RecordingNativePlugin(NativeMessages& messages, std::int64_t startSeconds);

    // --- knobs
    // Held: ShowGoogleCMPPopup sends nothing; the test sends the answer when it wants (or never).
    void HoldConsent(bool held) { _consentHeld = held; }
    // Posts "GooleCMPCallback" now; the receiver hears it at the next frame's start.
    void SendConsent(std::string_view status = "Done");
    void HoldCheckIdfa(bool held) { _checkIdfaHeld = held; }
    // The "CheckIdfa" and "IDFA" reads throw.
    void FailReads(bool fail) { _readsFail = fail; }
    // The call of that native name throws (recorded first).
    void FailCall(std::string_view method, bool fail = true);
    void PostMessage(std::string_view method, std::string_view argument);

    std::string installStore = "desktop";
    std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    std::string pushToken;
    std::int64_t applicationStartSeconds;

    // --- what was called
    const std::vector<RecordedNativeCall>& Calls() const { return _calls; }
    std::vector<RecordedNativeCall> CallsOf(std::string_view method) const;
    int CountOf(std::string_view method) const;
    // The "SendEvent" calls' event names, in order.
    std::vector<std::string> EventNames() const;
    void ClearCalls() { _calls.clear(); }

    // --- INativePlugin
    void Init(std::string_view appToken, std::string_view gameId) override;
    void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps) override;
    void ShowGoogleCMPPopup() override;
    void InitializeFB() override;
    std::string GetInstallStore() override;
    void ShowRatePopup() override;
    void DetermineAdvertisingInfo() override;
    bool ReadCheckIdfa() override;
    std::string ReadIdfa() override;
    std::int64_t GetApplicationStartTimestamp() override;
    void FirebaseNotifications() override;
    std::string GetFcmTokeForPexiloAnalytic() override;
    void FirebaseAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                           std::string_view adUnitIdentifier) override;
    void FirebaseLevelEnd(int levelNum) override;
    void CrashlyticsCustomKey(std::string_view key, std::string_view value) override;

private:
    void Record(std::string_view method, std::vector<std::string> arguments = {});
    void Read(std::string_view field);

    NativeMessages& _messages;
    std::vector<RecordedNativeCall> _calls;
    std::set<std::string, std::less<>> _failingCalls;
    bool _consentHeld = false;
    bool _checkIdfaHeld = false;
    bool _readsFail = false;
};

} // namespace engine::testing
