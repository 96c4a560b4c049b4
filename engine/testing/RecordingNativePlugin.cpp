/*
 * Stands in for the native side by writing each call into one ordered list, which the query
 * methods filter by name. Calls go through Record and field reads through Read; both add the entry
 * before they may throw, so a failed attempt is still seen. Names are matched exactly in their
 * native spelling: "initializeFB" finds a call that "InitializeFB" would miss. Messages back to
 * the game are posted through the NativeMessages given at construction.
 */
#include "engine/testing/RecordingNativePlugin.h"

#include "engine/platform/NativeMessages.h"

#include <fmt/format.h>

namespace engine::testing
{

// Keeps only a reference to messages, which must outlive the plugin.
RecordingNativePlugin::RecordingNativePlugin(NativeMessages& messages, std::int64_t startSeconds)
    : applicationStartSeconds(startSeconds), _messages(messages)
{
}

void RecordingNativePlugin::SendConsent(std::string_view status)
{
    PostMessage("GooleCMPCallback", status);
}

// Setting a method twice has no further effect, and clearing one that wasn't set does nothing.
// Field reads don't consult this set; FailReads governs them.
void RecordingNativePlugin::FailCall(std::string_view method, bool fail)
{
    if (fail)
        _failingCalls.emplace(method);
    else if (auto found = _failingCalls.find(method); found != _failingCalls.end())
        _failingCalls.erase(found);
}

void RecordingNativePlugin::PostMessage(std::string_view method, std::string_view argument)
{
    _messages.Post(ReceiverObject, method, argument);
}

std::vector<RecordedNativeCall> RecordingNativePlugin::CallsOf(std::string_view method) const
{
    std::vector<RecordedNativeCall> out;
    for (const RecordedNativeCall& call : _calls)
        if (call.method == method)
            out.push_back(call);
    return out;
}

int RecordingNativePlugin::CountOf(std::string_view method) const
{
    int count = 0;
    for (const RecordedNativeCall& call : _calls)
        count += call.method == method ? 1 : 0;
    return count;
}

std::vector<std::string> RecordingNativePlugin::EventNames() const
{
    std::vector<std::string> out;
    for (const RecordedNativeCall& call : _calls)
        if (call.method == "SendEvent")
            out.push_back(call.arguments.at(0));
    return out;
}

// Every INativePlugin call other than the two field reads comes through here first, so when this
// throws, the rest of the caller is skipped and no value is returned.
void RecordingNativePlugin::Record(std::string_view method, std::vector<std::string> arguments)
{
    _calls.push_back(RecordedNativeCall{std::string(method), std::move(arguments)});
    if (_failingCalls.count(method) > 0)
        throw NativePluginError("native call '" + std::string(method) + "' failed (set to fail by the test)");
}

// Reads share the list with calls, so their order relative to each other is kept.
void RecordingNativePlugin::Read(std::string_view field)
{
    _calls.push_back(RecordedNativeCall{std::string(field), {}});
    if (_readsFail)
        throw NativePluginError("native field '" + std::string(field) + "' can't be read (set to fail by the test)");
}

void RecordingNativePlugin::Init(std::string_view appToken, std::string_view gameId)
{
    Record("Init", {std::string(appToken), std::string(gameId)});
}

void RecordingNativePlugin::SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps)
{
    Record("SendEvent", {std::string(eventName), std::string(recordJson), std::string(fps)});
}

// If the call is set to fail, Record throws before the answer is posted, so the game gets the
// error and no consent message.
void RecordingNativePlugin::ShowGoogleCMPPopup()
{
    Record("ShowGoogleCMPPopup");
    if (!_consentHeld)
        SendConsent();
}

void RecordingNativePlugin::InitializeFB()
{
    Record("initializeFB");
}

std::string RecordingNativePlugin::GetInstallStore()
{
    Record("getInstallStore");
    return installStore;
}

void RecordingNativePlugin::ShowRatePopup()
{
    Record("showRatePopup");
}

void RecordingNativePlugin::DetermineAdvertisingInfo()
{
    Record("determineAdvertisingInfo");
}

bool RecordingNativePlugin::ReadCheckIdfa()
{
    Read("CheckIdfa");
    return _checkIdfaHeld;
}

std::string RecordingNativePlugin::ReadIdfa()
{
    Read("IDFA");
    return advertisingId;
}

std::int64_t RecordingNativePlugin::GetApplicationStartTimestamp()
{
    Record("getApplicationStartTimestamp");
    return applicationStartSeconds;
}

void RecordingNativePlugin::FirebaseNotifications()
{
    Record("firebaseNotifications");
}

std::string RecordingNativePlugin::GetFcmTokeForPexiloAnalytic()
{
    Record("getFcmTokeForPexiloAnalytic");
    return pushToken;
}

void RecordingNativePlugin::FirebaseAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                              std::string_view adUnitIdentifier)
{
    // The revenue is written in the shortest form that reads back as the same double, so 0.1 is
    // recorded as "0.1".
    Record("firebaseAdRevenue", {std::string(adType), fmt::format("{}", adRevenue), std::string(adNetworkName),
                                 std::string(adUnitIdentifier)});
}

void RecordingNativePlugin::FirebaseLevelEnd(int levelNum)
{
    Record("firebaseLevelEnd", {std::to_string(levelNum)});
}

void RecordingNativePlugin::CrashlyticsCustomKey(std::string_view key, std::string_view value)
{
    Record("crashlyticsCustomKey", {std::string(key), std::string(value)});
}

} // namespace engine::testing
