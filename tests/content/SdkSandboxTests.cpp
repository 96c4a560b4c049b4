// The SDK sandbox as the game loads it: it starts as every gameplay scene does and opens the SDK's consent window
// once the SDK's remote configuration is in.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <gtest/gtest.h>

namespace
{

using PexiloSpace::GdprPopup;

class SdkSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    engine::GameObject* ConsentWindow() { return t->Scenes().PersistentScene().FindRoot(GdprPopup::ObjectName); }
};

TEST_F(SdkSandboxTest, TheConsentWindowOpensOnceTheRemoteConfigurationIsIn)
{
    t.LoadScene("SdkSandbox");
    t.Step(10);
    EXPECT_EQ(ConsentWindow(), nullptr) << "the SDK has not started";
    PexiloSpace::PexiloRemoteConfig::Current().initialized = true;
    t.Step(1);
    engine::GameObject* window = ConsentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveInHierarchy());
    EXPECT_TRUE(window->GetTransform().Find("Window/TestWindowWithAccept")->GetGameObject().ActiveSelf());
    ExpectQuiet("SdkSandbox");
}

} // namespace
