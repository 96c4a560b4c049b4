// The SDK sandbox as a run starts it: the SDK starts through the start-up hooks, and once it is initialised the
// sandbox opens the SDK's consent window, its texts from the shipped remote configuration.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Transform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/boot/StartupHookList.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"

#include <gtest/gtest.h>

namespace
{

using PexiloSpace::GdprPopup;

class SdkSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    engine::GameObject* ConsentWindow() { return t->Scenes().PersistentScene().FindRoot(GdprPopup::ObjectName); }
};

TEST_F(SdkSandboxTest, TheConsentWindowOpensOnceTheSdkIsInitialised)
{
    engine::DeviceInfo german;
    german.language = engine::SystemLanguage::German;
    german.languageCode = "de";
    engine::SystemInfo::SetDevice(german);
    Quorvane::Boot::RegisterStartupHooks(engine::StartupHooks::Of(t.GetEngine()));
    t.LoadFirstScene("SdkSandbox");
    EXPECT_EQ(ConsentWindow(), nullptr) << "the SDK waits for the consent step's answer first";
    for (int frame = 0; frame < 600 && !Pexilo::initialized(); ++frame)
        t.Step(1);
    ASSERT_TRUE(Pexilo::initialized()) << t.DumpLogs();
    t.Step(2); // the frame the window opens in, and the one its texts start in
    engine::GameObject* window = ConsentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveInHierarchy());
    EXPECT_TRUE(window->GetTransform().Find("Window/TestWindowWithAccept")->GetGameObject().ActiveSelf());
    // In the device's language, from the shipped configuration.
    EXPECT_EQ(window->GetTransform().Find("Window/Title")->GetGameObject().GetComponent<engine::Text>()->GetText(),
              "Deine Privatsphäre");
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(SdkSandboxTest, WithoutTheSdkNoWindowOpens)
{
    t.LoadScene("SdkSandbox");
    t.Step(30);
    EXPECT_EQ(ConsentWindow(), nullptr);
    ExpectQuiet("SdkSandbox");
}

} // namespace
