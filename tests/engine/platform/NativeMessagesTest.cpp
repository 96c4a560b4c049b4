/*
 * Tests the queue that carries messages from native code to game objects. Post only stores a
 * target name, a method and an argument; the engine's next Step hands them over in posting order
 * to the receiver component on the object of that name. The fixture keeps such a receiver in the
 * persistent scene, and its fields can make it post again or throw from inside a delivery. The
 * parameterized test covers targets that can't be reached, where the message is dropped with a
 * warning.
 */
#include "engine/platform/NativeMessages.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NativePlatform.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
class Receiver : public Component, public INativeMessageReceiver
{
public:
    std::vector<std::string> heard;
    bool throwOnce = false;
    // When not empty, the next delivery posts a message with this method name from inside
    // OnMessage.
    std::string postOnMessage;

    void OnMessage(std::string_view method, std::string_view argument) override
    {
        // Recorded before anything below can throw, so the failing message is in the list too.
        heard.push_back(std::string(method) + "(" + std::string(argument) + ")");
        if (!postOnMessage.empty())
        {
            NativePlatform::Current().Messages().Post("[Pexilo]", postOnMessage, "");
            // Cleared after one use; otherwise delivering the posted message would post another,
            // frame after frame.
            postOnMessage.clear();
        }
        if (throwOnce)
        {
            // Reset before the throw, because nothing after it runs; this way a single delivery
            // fails.
            throwOnce = false;
            throw std::runtime_error("bad status");
        }
    }
};

class NativeMessagesTest : public ::testing::Test
{
protected:
    NativeMessagesTest()
    {
        engine->Scenes().RegisterScene("Level", [](Scene& scene) { scene.CreateGameObject("Level object"); });
        engine.LoadScene("Level");
        GameObject& kept = engine->Scenes().PersistentScene().CreateGameObject("[Pexilo]");
        receiver = &kept.AddComponent<Receiver>();
    }
    NativeMessages& Messages() { return NativePlatform::Current().Messages(); }

    TestEngine engine;
    Receiver* receiver = nullptr;
};
} // namespace

TEST_F(NativeMessagesTest, MessagesArriveAtTheNextFramesStartInOrder)
{
    Messages().Post("[Pexilo]", "GooleCMPCallback", "Done");
    Messages().Post("[Pexilo]", "GetFcmTokenFromIos", "token");
    EXPECT_TRUE(receiver->heard.empty()) << "never inside the sender's call";
    engine.Step();
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"GooleCMPCallback(Done)", "GetFcmTokenFromIos(token)"}));
    engine.Step();
    EXPECT_EQ(receiver->heard.size(), 2u) << "each once";
}

TEST_F(NativeMessagesTest, AMessagePostedFromAnotherThreadArrivesOnTheMainThread)
{
    std::thread native([this] { Messages().Post("[Pexilo]", "TrackingPopupCallback", "authorized"); });
    // join makes sure the post has finished before Step begins, so the message is queued for this
    // frame.
    native.join();
    engine.Step();
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"TrackingPopupCallback(authorized)"});
}

TEST_F(NativeMessagesTest, AReceiversOwnPostWaitsForTheNextFrame)
{
    receiver->postOnMessage = "Second";
    Messages().Post("[Pexilo]", "First", "");
    engine.Step();
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"First()"});
    engine.Step();
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"First()", "Second()"}));
}

TEST_F(NativeMessagesTest, AThrowingReceiverIsLoggedAndTheNextMessageStillArrives)
{
    receiver->throwOnce = true;
    Messages().Post("[Pexilo]", "A", "1");
    Messages().Post("[Pexilo]", "B", "2");
    engine.Step();
    // A(1) is listed although its delivery threw, and B(2) shows that delivery goes on after the
    // exception.
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"A(1)", "B(2)"}));
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Error, "Exception in OnMessage of")) << engine.DumpLogs();
}

struct DroppedCase
{
    // An object name, except for the marker "inactive", which the test turns into switching off
    // the receiver's own object.
    const char* object;
    const char* warning;
};

class NativeMessagesDroppedTest : public NativeMessagesTest, public ::testing::WithParamInterface<DroppedCase>
{
};

TEST_P(NativeMessagesDroppedTest, AMessageNoOneCanHearIsDroppedWithAWarning)
{
    // The comparison goes through std::string because == on two char pointers would compare
    // addresses.
    receiver->GetGameObject().SetActive(GetParam().object != std::string("inactive"));
    const std::string target = GetParam().object == std::string("inactive") ? "[Pexilo]" : GetParam().object;
    Messages().Post(target, "GooleCMPCallback", "Done");
    engine.Step();
    EXPECT_TRUE(engine.HasLog(LogLevel::Warning, GetParam().warning)) << engine.DumpLogs();
    EXPECT_TRUE(receiver->heard.empty());
    // A dropped message leaves the queue, so it isn't tried again in later frames.
    EXPECT_EQ(Messages().PendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, NativeMessagesDroppedTest,
    ::testing::Values(
        DroppedCase{"[Missing]", "Native message 'GooleCMPCallback' to '[Missing]' dropped: no such object"},
        DroppedCase{"inactive", "Native message 'GooleCMPCallback' to '[Pexilo]' dropped: no such object"},
        DroppedCase{"Level object",
                    "Native message 'GooleCMPCallback' to 'Level object' dropped: the object has no receiver"}));
