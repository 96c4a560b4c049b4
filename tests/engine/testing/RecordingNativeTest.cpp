/*
 * Checks the test doubles that stand behind NativePlatform while a TestEngine is alive. Tests call
 * through the static NativePlatform accessors, then use the engine's own accessors to script
 * answers or look at what was recorded. Messages back from the plugin reach the Receiver component
 * only when the engine steps, so a test has to step before it expects one.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/NativePlatform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/RecordingAdConsentSdk.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "engine/testing/ScriptedAttributionSdk.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace
{
// Flattens each message to "method(argument)", so one vector comparison checks names, arguments,
// order and count together.
class Receiver : public Component, public INativeMessageReceiver
{
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view method, std::string_view argument) override
    {
        heard.push_back(std::string(method) + "(" + std::string(argument) + ")");
    }
};

class RecordingNativeTest : public ::testing::Test
{
protected:
    // The receiver goes into the persistent scene rather than "Level", so it does not depend on
    // which level is loaded.
    RecordingNativeTest()
    {
        engine->Scenes().RegisterScene("Level", [](Scene&) {});
        engine.LoadScene("Level");
        receiver = &engine->Scenes().PersistentScene().CreateGameObject("[Pexilo]").AddComponent<Receiver>();
    }
    // The caller's side of the plugin; calls made through it turn up in engine.NativePlugin(), the
    // test's side.
    INativePlugin& Plugin() { return NativePlatform::Plugin(); }

    // Declared first so that it exists before the constructor body uses it. The receiver pointer
    // below does not own its component and is valid only while this engine lives.
    TestEngine engine;
    Receiver* receiver = nullptr;
};
} // namespace

TEST_F(RecordingNativeTest, TheTestEnginesPluginRecordsEveryCallAndAnswersConsentNextFrame)
{
    Plugin().Init("token", "game");
    Plugin().ShowGoogleCMPPopup();
    Plugin().SendEvent("app_start", "{}", "");
    // The answer is not delivered inside the ShowGoogleCMPPopup call; it arrives with the step
    // that follows.
    EXPECT_TRUE(receiver->heard.empty());
    engine.Step();
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"GooleCMPCallback(Done)"});
    RecordingNativePlugin& recording = engine.NativePlugin();
    // Init, the popup and the event make three; the message sent back is not counted as a call.
    ASSERT_EQ(recording.Calls().size(), 3u);
    EXPECT_EQ(recording.CallsOf("Init").at(0).arguments, (std::vector<std::string>{"token", "game"}));
    EXPECT_EQ(recording.EventNames(), std::vector<std::string>{"app_start"});
    // Counted in whole seconds since 1970, not in the ticks that Clock uses.
    EXPECT_EQ(Plugin().GetApplicationStartTimestamp(), 1'735'689'600) << "the test clock's 2025-01-01";
    EXPECT_EQ(Plugin().GetInstallStore(), "desktop");
    EXPECT_FALSE(DataFiles::Exists("analytics.log").value) << "a test's events stay in memory";
}

TEST_F(RecordingNativeTest, AHeldConsentComesWhenTheTestSendsItOrNever)
{
    engine.NativePlugin().HoldConsent(true);
    Plugin().ShowGoogleCMPPopup();
    // Thirty frames instead of one show that the answer is really held and not merely late.
    engine.Step(30);
    EXPECT_TRUE(receiver->heard.empty());
    engine.NativePlugin().SendConsent();
    engine.Step();
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"GooleCMPCallback(Done)"});
}

TEST_F(RecordingNativeTest, CheckIdfaIsHeldUntilReleased)
{
    engine.NativePlugin().HoldCheckIdfa(true);
    EXPECT_TRUE(Plugin().ReadCheckIdfa());
    EXPECT_TRUE(Plugin().ReadCheckIdfa());
    engine.NativePlugin().HoldCheckIdfa(false);
    EXPECT_FALSE(Plugin().ReadCheckIdfa());
    // Reads count whatever they answer: two while held and one after the release.
    EXPECT_EQ(engine.NativePlugin().CountOf("CheckIdfa"), 3);
}

// Covers two separate switches: FailReads makes the reads throw as a group, while FailCall picks a
// single call by name.
TEST_F(RecordingNativeTest, ReadsAndChosenCallsThrowWhenSetTo)
{
    engine.NativePlugin().FailReads(true);
    EXPECT_THROW(Plugin().ReadCheckIdfa(), NativePluginError);
    EXPECT_THROW(Plugin().ReadIdfa(), NativePluginError);
    engine.NativePlugin().FailReads(false);
    EXPECT_EQ(Plugin().ReadIdfa(), "00000000-0000-0000-0000-000000000000");

    engine.NativePlugin().FailCall("getInstallStore");
    EXPECT_THROW(Plugin().GetInstallStore(), NativePluginError);
    // Would throw and fail the test if FailCall affected more than the call it names.
    Plugin().InitializeFB();
    engine.NativePlugin().FailCall("getInstallStore", false);
    EXPECT_EQ(Plugin().GetInstallStore(), "desktop");
}

// Each missing-reads number is how many reads come back empty before the real answer. With 2, the
// device id is empty twice and present on the third read; with 1, the attribution is absent once.
TEST_F(RecordingNativeTest, TheScriptedAttributionAnswersAsScripted)
{
    ScriptedAttributionSdk& attribution = engine.Attribution();
    attribution.deviceIdMissingReads = 2;
    attribution.attributionMissingReads = 1;
    // The optional needs a value before the next line can write through it.
    attribution.attribution = AttributionData{};
    attribution.attribution->network = "Organic";
    IAttributionSdk& sdk = NativePlatform::Attribution();
    EXPECT_EQ(sdk.DeviceId(), "");
    EXPECT_EQ(sdk.DeviceId(), "");
    EXPECT_EQ(sdk.DeviceId(), "scripted-attribution-device-id");
    EXPECT_FALSE(sdk.Attribution().has_value());
    // Dereferences without a check, which relies on the read above having used up the one missing
    // answer.
    EXPECT_EQ(sdk.Attribution()->network, "Organic");
    sdk.TrackEvent("abc123", {{"level", "3"}});
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].token, "abc123");
    EXPECT_EQ(attribution.events[0].partnerParameters, (PartnerParameters{{"level", "3"}}));
}

TEST_F(RecordingNativeTest, TheRecordingAdConsentTakesTheGeographyTheTestSets)
{
    EXPECT_EQ(NativePlatform::AdConsent().UserGeography(), ConsentGeography::Other);
    // Set after a first read, which shows that the geography is looked up on each call and not
    // kept from the start.
    engine.AdConsent().geography = ConsentGeography::Gdpr;
    EXPECT_EQ(NativePlatform::AdConsent().UserGeography(), ConsentGeography::Gdpr);
    NativePlatform::AdConsent().ShowConsentDialogForExistingUser(nullptr);
    NativePlatform::AdConsent().SetHasUserConsent(true);
    EXPECT_EQ(engine.AdConsent().dialogsShown, 1);
    EXPECT_TRUE(NativePlatform::AdConsent().HasUserConsent());
}

// Needs neither a scene nor a receiver, so it uses a bare engine instead of the fixture.
TEST(TestEngineDeviceTest, ATestsDeviceSpeaksEnglishOnEveryMachine)
{
    TestEngine engine;
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::English);
    EXPECT_EQ(SystemInfo::LanguageCode(), "en");
    EXPECT_FALSE(SystemInfo::DeviceUniqueIdentifier().empty());
}
