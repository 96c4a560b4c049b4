// A cape names its tail chain in content; anything that is not a tail chain is a load error naming the field.

#include "ContentFixture.h"
#include "engine/animation/TailChain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialize/ContentError.h"
#include "game/characters/Visuals/CharacterCape.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{

using Quorvane::Characters::Visual::CharacterCape;

// Builds a scene in which only the id in the cape's reference varies. "chain" names the TailChain
// and "filter" the MeshFilter, both on the cape's own object, so the two tests differ in the
// referenced type alone.
std::string CapeScene(const char* tailAnimatorId)
{
    // The cape is listed before both components it may name, so the reference has to resolve
    // forward.
    return std::string(R"({"objects": [{"name": "Cape", "components": [
        {"type": "CharacterCape", "fields": {"_tailAnimator": {"ref": ")") +
           tailAnimatorId + R"("}}},
        {"type": "TailChain", "id": "chain", "fields": {"_root": {"ref": "bone"}}},
        {"type": "MeshFilter", "id": "filter"}],
      "children": [{"name": "Bone", "id": "bone", "transform": {"position": [0, -0.3, 0]},
        "children": [{"name": "Tip", "transform": {"position": [0, -0.3, 0]}}]}]}]})";
}

class CharacterCapeContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(CharacterCapeContentTest, TheCapeHoldsItsTailChain)
{
    engine::Scene& scene = t.LoadSceneFromJson(CapeScene("chain"), "Capes", "scenes/Capes.json");
    engine::GameObject* cape = scene.FindRoot("Cape");
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->GetComponent<CharacterCape>()->TailAnimator(), cape->GetComponent<engine::TailChain>());
    // A few frames run the chain over its two bones before the logs are checked.
    t.Step(3);
    ExpectQuiet("a cape with its chain");
}

TEST_F(CharacterCapeContentTest, AnythingButATailChainIsALoadErrorNamingTheField)
{
    // The error is copied out of the handler so that the checks run after it. If nothing is thrown
    // it stays empty and the assertion below fails.
    std::optional<engine::ContentError> error;
    try
    {
        t.LoadSceneFromJson(CapeScene("filter"), "Capes", "scenes/Capes.json");
    }
    catch (const engine::ContentError& e)
    {
        error = e;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->File(), "scenes/Capes.json");
    EXPECT_EQ(error->ObjectPath(), "Cape");
    EXPECT_EQ(error->Field(), "CharacterCape._tailAnimator");
    // The message gives the id, the type and object found, and the type wanted.
    EXPECT_EQ(error->Problem(), "the reference 'filter' (engine::MeshFilter 'Cape') is not a engine::TailChain");
    t.Logs().Clear();
}

} // namespace
