// The squad sandbox's soldier preview, the one its zone creator makes below the ground: its own render texture,
// released with its object; pooled weapons moved to the preview layer one level deep and back to "Default" when
// returned; and the upgrade routine's two moments.
#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierUpgradePreview.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"

#include <gtest/gtest.h>

namespace
{
using Quorvane::Combat::PlayerSquad::SoldierUpgradePreview;
using Quorvane::Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;

// The helpers look the preview up through the scene's zone creator on every call, so the tests
// work on the instance the game itself made, and Start() has to run before any of them.
class SoldierPreviewTest : public QuorvaneTests::StoredGameFixture
{
protected:
    SoldierPreviewTest() : StoredGameFixture("SquadSandbox") {}
    // Empties the log at the start, so that a later log check judges what the test did and not
    // what loading the scene wrote.
    void Started() override { t->Logs().Clear(); }

    SoldierUpgradePreview& Preview() { return *On<SquadChillUpgradeZoneCreator>("SquadZones").UpgradePreview(); }
    // The lookup result is dereferenced as it comes, so the name has to be that of a node in the
    // scene's progression data.
    const SquadSoldierProgressData& Node(const char* name)
    {
        return *On<SquadChillUpgradeZoneCreator>("SquadZones")
                    .GlobalPlayerSquadData()
                    ->SquadProgressionData()
                    ->GetSoldierProgressData(name);
    }
    // Dresses the preview as the node's soldier, with its weapon.
    void DressAs(const char* name)
    {
        const SquadSoldierProgressData& node = Node(name);
        // The first argument gives the body and the second the head; passing the same data twice
        // dresses the model as one whole soldier.
        Preview().SetCharacterVisual(*node.CharacterData(), *node.CharacterData(), node.WeaponData());
    }
    // Gives a layer's index, not a mask; a culling mask needs it shifted, as in 1 <<
    // Layer("PreviewCamera").
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
};

TEST_F(SoldierPreviewTest, ThePreviewDrawsIntoItsOwnTextureWhichGoesWithItsObject)
{
    Start();
    SoldierUpgradePreview& preview = Preview();
    EXPECT_FALSE(preview.GetGameObject().ActiveSelf()) << "made hidden";
    engine::RenderTexture* texture = preview.RenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 256);
    EXPECT_EQ(texture->DepthBits(), 16);
    EXPECT_EQ(texture->Name(), "Soldier Preview Render Texture");
    // The Ref turns false once the texture is destroyed, which the check after the step relies on.
    // The raw pointer would still look valid then and must not be used.
    const engine::Ref<engine::RenderTexture> held(texture);
    // Passing true lets the search reach the camera although the preview's object is inactive at
    // this point.
    const engine::Camera* camera = preview.GetGameObject().GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    // Comparing the whole mask, not testing one bit, proves that the camera draws no other layer.
    // A weapon left on its usual layer would therefore be missing from the picture.
    EXPECT_EQ(camera->CullingMask(), 1 << Layer("PreviewCamera"));

    engine::Object::Destroy(preview.GetGameObject());
    // Gives the engine one frame to carry out the destruction before the reference is checked.
    t->Step();
    EXPECT_FALSE(held) << "released with the preview's object";
    ExpectQuiet("the preview's release");
}

TEST_F(SoldierPreviewTest, AWeaponTakesThePreviewLayerOneLevelDeepAndGoesBackToDefaultInItsPool)
{
    Start();
    SoldierUpgradePreview& preview = Preview();
    preview.Show();
    DressAs("melee_1");
    Quorvane::Combat::Weapons::WeaponInstrument* sword = preview.CurrentWeapon();
    ASSERT_NE(sword, nullptr);
    ASSERT_GT(sword->GetTransform().ChildCount(), 0);
    // Kept as a reference across the sword's return: the pool deactivates the weapon and does not
    // destroy it, so the child can still be asked for its layer.
    engine::Transform& child = *sword->GetTransform().GetChild(0);
    // A deeper object keeps the layer it has, on the way in as on the way out.
    engine::GameObject& grandchild = (*t)->Scenes().ActiveScene()->CreateGameObject("Gem", &child);
    // Water is neither the preview layer nor Default, so a layer change that went one level too
    // deep would show in both directions.
    grandchild.SetLayer(Layer("Water"));
    EXPECT_EQ(sword->GetGameObject().Layer(), Layer("PreviewCamera"));
    EXPECT_EQ(child.GetGameObject().Layer(), Layer("PreviewCamera"));
    EXPECT_TRUE(
        preview.GetGameObject().GetComponentInChildren<Quorvane::Characters::HoldPoint>(true)->IsStored(*sword));

    // Dressing again returns the sword before the axe is taken.
    DressAs("melee_2a");
    ASSERT_NE(preview.CurrentWeapon(), nullptr);
    EXPECT_NE(preview.CurrentWeapon(), sword);
    EXPECT_EQ(preview.CurrentWeapon()->WeaponData()->UniqueName(), "squad_axe");
    EXPECT_FALSE(sword->GetGameObject().ActiveSelf()) << "back in its pool";
    // Without this reset the next user of the pooled sword would receive it still on the preview's
    // layer.
    EXPECT_EQ(sword->GetGameObject().Layer(), Layer("Default"));
    EXPECT_EQ(child.GetGameObject().Layer(), Layer("Default"));
    EXPECT_EQ(grandchild.Layer(), Layer("Water"));

    // A node without a weapon leaves the model empty-handed; hiding holds none either.
    DressAs("melee_recruit");
    // The axe from the previous dressing has to be let go as well, or the recruit would be shown
    // holding it.
    EXPECT_EQ(preview.CurrentWeapon(), nullptr);
    DressAs("melee_2b");
    Quorvane::Combat::Weapons::WeaponInstrument* greatSword = preview.CurrentWeapon();
    ASSERT_NE(greatSword, nullptr);
    // The great sword's pointer was taken before this call because CurrentWeapon() is null
    // afterwards.
    preview.Hide();
    EXPECT_EQ(preview.CurrentWeapon(), nullptr);
    EXPECT_FALSE(greatSword->GetGameObject().ActiveSelf());
    EXPECT_EQ(greatSword->GetGameObject().Layer(), Layer("Default"));
    EXPECT_FALSE(preview.GetGameObject().ActiveSelf());
}

TEST_F(SoldierPreviewTest, TheUpgradeRoutineActsAfterOneSecondAndEndsAfterTwoPointThree)
{
    Start();
    SoldierUpgradePreview& preview = Preview();
    preview.Show();
    int performed = 0;
    int ended = 0;
    preview.PlayUpgradeCutscene([&] { ++performed; }, [&] { ++ended; });
    // The steps bracket both moments: 0.95 s is just short of the first, 1.05 s just past it; 2.25
    // s is just short of the end and 2.35 s past it.
    t->StepSeconds(0.95);
    EXPECT_EQ(performed, 0);
    t->StepSeconds(0.1);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(ended, 0);
    t->StepSeconds(1.2);
    EXPECT_EQ(ended, 0);
    t->StepSeconds(0.1);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(ended, 1);

    // Hiding the preview mid-routine ends it without its actions.
    preview.PlayUpgradeCutscene([&] { ++performed; }, [&] { ++ended; });
    // Half a second is before the first moment, and the 3 s after hiding would cover the whole 2.3
    // s routine. Both counters staying at 1 from the first run shows that neither callback came
    // late.
    t->StepSeconds(0.5);
    preview.Hide();
    t->StepSeconds(3.0);
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(SoldierPreviewTest, APreviewWithoutHandWeaponsDressesBodyAndHeadButShowsNoWeapon)
{
    Start();
    // A preview made from the template and started without the scene's hand weapons.
    engine::GameObject& made =
        engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Combat/SoldierUpgradePreview"));
    // A second instance beside the scene's own preview, which stays untouched for the texture
    // comparison at the end.
    SoldierUpgradePreview& bare = *made.GetComponent<SoldierUpgradePreview>();
    bare.Initialize();
    bare.Show();
    const SquadSoldierProgressData& body = Node("melee_2b");
    const SquadSoldierProgressData& head = Node("melee_1");
    // Body and head come from different nodes here, so swapping the two arguments would fail the
    // material and mesh checks below.
    bare.SetCharacterVisual(*body.CharacterData(), *head.CharacterData(), body.WeaponData());
    // The melee_2b node does have a weapon, as an earlier test shows, so the null comes from the
    // missing hand weapons and not from the node.
    EXPECT_EQ(bare.CurrentWeapon(), nullptr);
    // Compares asset pointers: the renderer must use the very material of the character data, not
    // an equal copy.
    EXPECT_EQ(bare.BodyRenderer()->SharedMaterial(), body.CharacterData()->BodyMeshData().Material.Get());
    EXPECT_EQ(bare.BodyRenderer()->GetComponent<engine::MeshFilter>()->SharedMesh(),
              body.CharacterData()->BodyMeshData().Mesh.Get());
    EXPECT_EQ(bare.HeadRenderer()->SharedMaterial(), head.CharacterData()->HeadMeshData().Material.Get());
    EXPECT_EQ(bare.HeadRenderer()->GetComponent<engine::MeshFilter>()->SharedMesh(),
              head.CharacterData()->HeadMeshData().Mesh.Get());
    bare.Hide();
    EXPECT_FALSE(made.ActiveSelf());
    EXPECT_NE(bare.RenderTexture(), Preview().RenderTexture()) << "each preview has a texture of its own";
}

} // namespace
