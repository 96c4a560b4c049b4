/*
 * Checks how the looks of workers, the hero, bosses and dragons put meshes, materials and a shared
 * property block on their renderers, and how hit flashes, shadows, rigs, hold points and capes
 * follow the character. Each test builds the objects in the scene, fills the components' fields by
 * name, and then drives them through the visual's own calls or the character's health and logic
 * switch. Results are read back from the renderers as mesh and material names, or from transforms
 * and colours. The worker tests share one fixture, where a damage event reaches the flash, which
 * swaps the visual's materials and puts them back after a while. There the fields are filled
 * before the visual is given its character and initialised.
 */
#include "VisualsFixture.h"
#include "engine/math/Vec.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/CharacterShadow.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/characters/Visuals/HitMaterialAnimation.h"
#include "game/characters/Visuals/PlayerVisualData.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::ICharacterDataUser;
using Quorvane::Characters::Visual::CharacterBossVisual;
using Quorvane::Characters::Visual::CharacterPlayerVisual;
using Quorvane::Characters::Visual::CharacterShadow;
using Quorvane::Characters::Visual::CharacterWorkerVisual;
using Quorvane::Characters::Visual::DragonVisual;
using Quorvane::Characters::Visual::DragonVisualData;
using Quorvane::Characters::Visual::HitMaterialAnimation;
using Quorvane::Characters::Visual::PlayerVisualData;
using Quorvane::Core::Sounds::SoundData;

// A worker: the character with a worker visual (body and head renderers) listing the hit flash.
class WorkerTest : public VisualsFixture
{
protected:
    // Called first in each worker test, as the pointers below are null until then. The look is
    // kept by reference, so it must outlive the visual.
    void Build(CharacterData& look)
    {
        engine::GameObject& root = Scene().CreateGameObject("Worker");
        character = &root.AddComponent<Character>();
        engine::GameObject& model = Scene().CreateGameObject("Model", &root.GetTransform());
        visual = &model.AddComponent<CharacterWorkerVisual>();
        SetField(*visual, "_bodyRenderer", engine::Ref<engine::MeshRenderer>(&NewRenderer(model, "Body")));
        SetField(*visual, "_headRenderer", engine::Ref<engine::MeshRenderer>(&NewRenderer(model, "Head")));
        SetField(*visual, "_visualMeshData", engine::Ref<CharacterData>(&look));
        // The flash sits on the root and not on the model that carries the visual; the visual's
        // add-on list is what ties the two together.
        flash = &root.AddComponent<HitMaterialAnimation>();
        SetField(*visual, "_characterDataUsers",
                 std::vector<engine::Ref<ICharacterDataUser>>{engine::Ref<ICharacterDataUser>(flash)});
        SetField(*character, "_characterVisual", engine::Ref<CharacterVisual>(visual));
        // The visual gets its character before Initialize(), so the character is known when the
        // visual and its add-ons start to work.
        visual->SetNewCharacter(*character);
        visual->Initialize();
    }
    // Raises the damage event itself instead of dealing damage. The flash can thus be tested on a
    // character whose health was never filled; the 30 is just the amount passed along.
    void Hit() { character->Health().Damaged().Raise(character->Health(), 30); }
    // Body first, head second, so one string shows at once whether both renderers changed
    // together.
    std::string Materials() const
    {
        return MaterialName(*visual->BodyRenderer()) + "/" + MaterialName(*visual->HeadRenderer());
    }

    Character* character = nullptr;
    CharacterWorkerVisual* visual = nullptr;
    HitMaterialAnimation* flash = nullptr;
};

TEST_F(WorkerTest, EachHitFlashesForAFifthOfASecondAndANewHitRestartsIt)
{
    Build(NewLook("Blue"));
    EXPECT_EQ(Materials(), "BlueBody/BlueHead");
    // The flash is enabled only while it runs. An idle one is switched off, so this also shows
    // that no flash is under way.
    EXPECT_FALSE(flash->Enabled());
    Hit();
    EXPECT_EQ(Materials(), "BlueBodyHit/BlueHeadHit");
    engine.Step(3);
    EXPECT_EQ(Materials(), "BlueBodyHit/BlueHeadHit");
    Hit(); // at 0.15 s: the flash now ends at 0.35 s
    // Each frame is 0.05 s, so these three end at 0.30 s. The first flash alone would have ended
    // at 0.20 s; the hit material still being there proves that the second hit restarted the time.
    // The seventh frame reaches 0.35 s and ends it.
    engine.Step(3);
    EXPECT_EQ(Materials(), "BlueBodyHit/BlueHeadHit");
    engine.Step();
    EXPECT_EQ(Materials(), "BlueBody/BlueHead");
    EXPECT_FALSE(flash->Enabled());
}

TEST_F(WorkerTest, ALookWithoutHitMaterialsKeepsItsMaterialsDuringTheFlash)
{
    // The second argument asks for a look that has no hit materials.
    Build(NewLook("Plain", false));
    // With nothing to swap to, the renderers must keep what they have and not be left without a
    // material.
    Hit();
    EXPECT_EQ(Materials(), "PlainBody/PlainHead");
    // Five frames are 0.25 s, past the end of the flash, so the switch back is covered as well.
    engine.Step(5);
    EXPECT_EQ(Materials(), "PlainBody/PlainHead");
}

TEST_F(WorkerTest, TwoLooksGiveTheBodyAndSoundsOfTheFirstAndTheHeadOfTheSecond)
{
    CharacterData& body = NewLook("Blue");
    CharacterData& head = NewLook("Red");
    SoundData hitSound;
    // One sound in the list makes the random choice certain, so the result can be compared by
    // address.
    SetField(body, "_customHitSounds", std::vector<engine::Ref<SoundData>>{engine::Ref<SoundData>(&hitSound)});
    // Starts with the second look alone, which has no custom sounds, so the sound found later must
    // come from the change of looks.
    Build(head);
    EXPECT_EQ(visual->RandomCustomHitSoundOrNull(), nullptr);
    visual->SetVisualMeshData(body, head);
    EXPECT_EQ(MeshName(*visual->BodyRenderer()) + "/" + MeshName(*visual->HeadRenderer()), "BlueBody/RedHead");
    EXPECT_EQ(Materials(), "BlueBody/RedHead");
    // With two looks in use, the visual reports the body's look as its own; the head's look is not
    // returned here.
    EXPECT_EQ(visual->VisualMeshData(), &body);
    EXPECT_EQ(visual->RandomCustomHitSoundOrNull(), &hitSound);
    EXPECT_EQ(visual->RandomCustomDeathSoundOrNull(), nullptr);
    Hit();
    // Each renderer takes the hit material of its own look, so the two halves of the flash come
    // from different data.
    EXPECT_EQ(Materials(), "BlueBodyHit/RedHeadHit");
}

TEST_F(WorkerTest, TheShadowFadesAtDeathAndComesBackWithARevive)
{
    Build(NewLook("Blue"));
    engine::GameObject& blob = Scene().CreateGameObject("Shadow", &character->GetTransform());
    auto& sprite = blob.AddComponent<engine::SpriteRenderer>();
    // An alpha of 0.6 rather than 1 shows that a revive restores the shadow's own starting value.
    // It is set before the frame in which the shadow starts.
    sprite.SetColor(engine::Color{0.2f, 0.1f, 0.0f, 0.6f});
    auto& shadow = blob.AddComponent<CharacterShadow>();
    SetField(shadow, "_character", engine::Ref<Character>(character));
    SetField(shadow, "_sprite", engine::Ref<engine::SpriteRenderer>(&sprite));
    engine.Step();           // starts
    character->Initialize(); // fills the health

    // The kill comes before the logic is switched off, so the character is already dead when the
    // switch reaches the shadow.
    character->Health().Kill();
    character->DisableLogic();
    // After 0.25 s the shadow is part of the way and by 0.55 s it is gone, so the fade ends
    // somewhere between the two. The colour channels keep their values, as only alpha fades.
    engine.StepSeconds(0.25);
    EXPECT_GT(sprite.GetColor().a, 0.0f);
    EXPECT_LT(sprite.GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 0.2f);
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.0f);

    // A switch on while still dead leaves it faded.
    character->EnableLogic();
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.0f);
    character->DisableLogic();

    // Health comes back before the logic is switched on. The other way round the switch would find
    // a dead character, and the shadow would stay faded as in the step above.
    character->Health().Revive();
    character->EnableLogic();
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(sprite.GetColor().g, 0.1f);

    // A revive during the fade stops it.
    character->Health().Kill();
    character->DisableLogic();
    // Two frames are 0.1 s, well inside the fade.
    engine.Step(2);
    character->Health().Revive();
    character->EnableLogic();
    // Long enough for the interrupted fade to have finished if it were still running. The alpha
    // staying at 0.6 shows that it was stopped and not just overwritten once.
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.6f);
}

TEST_F(WorkerTest, TheLogicSwitchReachesTheAddOnsAndTheRig)
{
    Build(NewLook("Blue"));
    engine::GameObject& rig = Scene().CreateGameObject("Rig", &visual->GetTransform());
    // Set after Build() has initialised the visual, so the visual has to read this field when it
    // is switched and not keep an earlier value.
    SetField(*visual, "_rig", engine::Ref<engine::GameObject>(&rig));
    int enabled = 0;
    int disabled = 0;
    auto onEnabled = [&](engine::Object& sender)
    {
        // The event passes the visual as its sender. The cast makes both sides base-class
        // pointers, so the same object compares equal.
        EXPECT_EQ(&sender, static_cast<engine::Object*>(visual));
        ++enabled;
    };
    auto onDisabled = [&](engine::Object&) { ++disabled; };
    using SwitchAction = Quorvane::Helpers::Action<engine::Object&>;
    // Added after Build(), so the counts below cover just the two switches made here.
    visual->LogicBecameEnabled().Add(SwitchAction::Of(onEnabled));
    visual->LogicBecameDisabled().Add(SwitchAction::Of(onDisabled));
    visual->DisableLogic();
    EXPECT_FALSE(rig.ActiveSelf());
    visual->EnableLogic();
    EXPECT_TRUE(rig.ActiveSelf());
    // One event for each switch: a rig that goes on and off with it must not cause a second one.
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 1);
}

TEST_F(VisualsFixture, HoldPointsAndACapeSitAtTheirAnchors)
{
    engine::GameObject& model = Scene().CreateGameObject("Model");
    auto& visual = model.AddComponent<CharacterWorkerVisual>();
    engine::GameObject& hand = Scene().CreateGameObject("HandR", &model.GetTransform());
    // The model stands at the origin, so this local offset is also the world position where the
    // right hold point must end up.
    hand.GetTransform().SetLocalPosition(engine::Vector3{1.0f, 2.0f, 0.0f});
    SetField(visual, "_rightHoldPointPosition", engine::Ref<engine::Transform>(&hand.GetTransform()));
    engine::GameObject& left = Scene().CreateGameObject("LeftHoldPoint");
    engine::GameObject& right = Scene().CreateGameObject("RightHoldPoint");
    // Starts away from the hand, so the test can tell a move to the anchor from a change of parent
    // that keeps the world position. Its x must go from 5 to 1 and its y from 0 to 2.
    right.GetTransform().SetPosition(engine::Vector3{5.0f, 0.0f, 0.0f});
    visual.SetHoldPoints(left.GetTransform(), right.GetTransform());
    EXPECT_EQ(right.GetTransform().Parent(), &hand.GetTransform());
    EXPECT_NEAR(right.GetTransform().Position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(right.GetTransform().Position().x, 1.0f, 1e-5f);
    // Without a left anchor the hold point goes under the visual itself.
    EXPECT_EQ(left.GetTransform().Parent(), &model.GetTransform());

    engine::GameObject& capeObject = Scene().CreateGameObject("Cape");
    // Placed 9 units off for the same reason: adding the cape must bring it to the visual and not
    // merely change its parent.
    capeObject.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 9.0f});
    auto& cape = capeObject.AddComponent<Quorvane::Characters::Visual::CharacterCape>();
    visual.AddCape(cape);
    EXPECT_EQ(capeObject.GetTransform().Parent(), &model.GetTransform());
    EXPECT_NEAR(capeObject.GetTransform().Position().z, 0.0f, 1e-5f);
}

TEST_F(VisualsFixture, TheHeadLookAtIsTheFirstAddOnOfItsKind)
{
    engine::GameObject& model = Scene().CreateGameObject("Model");
    auto& visual = model.AddComponent<CharacterWorkerVisual>();
    Quorvane::Characters::HeadLookAt* found = nullptr;
    // With no add-ons the search reports false and the caller's pointer is still null afterwards.
    EXPECT_FALSE(visual.TryGetHeadLookAt(found));
    EXPECT_EQ(found, nullptr);

    auto& flash = model.AddComponent<HitMaterialAnimation>();
    auto& head = model.AddComponent<Quorvane::Characters::HeadLookAt>();
    auto& second = Scene().CreateGameObject("Other").AddComponent<Quorvane::Characters::HeadLookAt>();
    // The flash stands first to show that add-ons of another kind are passed over. `second` sits
    // on a different object, and the list holds both, so it is the order in the list that picks
    // `head`.
    SetField(visual, "_characterDataUsers",
             std::vector<engine::Ref<ICharacterDataUser>>{engine::Ref<ICharacterDataUser>(flash),
                                                          engine::Ref<ICharacterDataUser>(head),
                                                          engine::Ref<ICharacterDataUser>(second)});
    EXPECT_TRUE(visual.TryGetHeadLookAt(found));
    EXPECT_EQ(found, &head);
}

TEST_F(VisualsFixture, ASheathedWeaponHangsAtTheAnchorOfItsKind)
{
    using Quorvane::Combat::WeaponHoldPoint;
    // One combination of weapon kind and available anchors, with the name of the object the weapon
    // must end up under.
    struct Row
    {
        WeaponHoldPoint kind;
        bool rangeAnchor;
        const char* expected;
    };
    // A spine weapon prefers the range anchor and falls back to the sword anchor when there is
    // none: Back, then Hip. A sword goes to the sword anchor even when a range anchor exists.
    for (const Row& row : {Row{WeaponHoldPoint::Spine, true, "Back"}, Row{WeaponHoldPoint::Spine, false, "Hip"},
                           Row{WeaponHoldPoint::Sword, true, "Hip"}, Row{WeaponHoldPoint::Sword, false, "Hip"}})
    {
        // Each row gets a model and visual of its own, so an anchor set for one row cannot carry
        // over to the next, which may need it missing.
        engine::GameObject& model = Scene().CreateGameObject("Model");
        auto& visual = model.AddComponent<CharacterWorkerVisual>();
        engine::GameObject& hip = Scene().CreateGameObject("Hip", &model.GetTransform());
        SetField(visual, "_swordHoldPosition", engine::Ref<engine::Transform>(&hip.GetTransform()));
        if (row.rangeAnchor)
        {
            engine::GameObject& back = Scene().CreateGameObject("Back", &model.GetTransform());
            // Offset from the model, so a weapon placed at the model's own position would fail the
            // distance check.
            back.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 1.5f, -0.2f});
            SetField(visual, "_rangeWeaponHoldPosition", engine::Ref<engine::Transform>(&back.GetTransform()));
        }
        engine::GameObject& point = Scene().CreateGameObject("WeaponHoldPoint");
        point.GetTransform().SetPosition(engine::Vector3{7.0f, 0.0f, 0.0f});
        visual.SetCombatHoldPoints(point.GetTransform(), row.kind);
        // Stops here if the weapon was not attached at all, since the checks below follow the
        // parent pointer.
        ASSERT_NE(point.GetTransform().Parent(), nullptr);
        EXPECT_EQ(point.GetTransform().Parent()->GetGameObject().Name(), row.expected)
            << "kind " << static_cast<int>(row.kind) << ", range anchor " << row.rangeAnchor;
        // The right parent is not enough: the weapon started at x = 7 and has to lie exactly on
        // the anchor.
        EXPECT_NEAR(engine::Vec::Distance(point.GetTransform().Position(), point.GetTransform().Parent()->Position()),
                    0.0f, 1e-5f);
    }

    // Without either anchor the weapon hangs at the visual itself.
    engine::GameObject& bare = Scene().CreateGameObject("Bare");
    // Neither anchor field is set on this visual, so both steps of the fallback find nothing.
    auto& plain = bare.AddComponent<CharacterWorkerVisual>();
    engine::GameObject& point = Scene().CreateGameObject("WeaponHoldPoint");
    plain.SetCombatHoldPoints(point.GetTransform(), WeaponHoldPoint::Spine);
    EXPECT_EQ(point.GetTransform().Parent(), &bare.GetTransform());
}

TEST_F(VisualsFixture, TheHeroShowsItsSkinsPartsAndACloakForAnySkinButTheDefault)
{
    PlayerVisualData defaultSkin;
    PlayerVisualData goldSkin;
    // Builds parts such as "Plain_hair" and "Gold_pants". A part's mesh and material share its
    // name, so a wrong skin or a mixed-up slot shows in the text.
    for (auto [skin, prefix] : {std::pair{&defaultSkin, "Plain"}, std::pair{&goldSkin, "Gold"}})
        for (const char* part : {"_hair", "_body", "_cloth", "_pants"})
            SetField(*skin, part, Part(std::string(prefix) + part));
    engine::GameObject& model = Scene().CreateGameObject("Hero");
    auto& visual = model.AddComponent<CharacterPlayerVisual>();
    std::vector<engine::MeshRenderer*> renderers;
    // The order matters, as the checks below go by index: 0 hair, 1 body, 2 cloth, 3 pants, 4
    // cloak.
    for (const char* field : {"_hairRenderer", "_bodyRenderer", "_clothRenderer", "_pantsRenderer", "_cloak"})
    {
        renderers.push_back(&NewRenderer(model, field));
        SetField(visual, field, engine::Ref<engine::MeshRenderer>(renderers.back()));
    }
    SetField(visual, "_visualData", engine::Ref<PlayerVisualData>(&defaultSkin));
    // The same skin is both the current one and the default, and that match is what keeps the
    // cloak hidden. The cloak has no part in the skin data.
    SetField(visual, "_defaultVisual", engine::Ref<PlayerVisualData>(&defaultSkin));
    visual.Initialize();
    EXPECT_EQ(MeshName(*renderers[0]) + "/" + MaterialName(*renderers[3]), "Plain_hair/Plain_pants");
    EXPECT_FALSE(renderers[4]->GetGameObject().ActiveSelf());

    // Another skin than the default replaces the parts and shows the cloak in the same call, with
    // no new Initialize().
    visual.SetVisualMeshData(goldSkin);
    EXPECT_EQ(MeshName(*renderers[1]) + "/" + MaterialName(*renderers[2]), "Gold_body/Gold_cloth");
    EXPECT_TRUE(renderers[4]->GetGameObject().ActiveSelf());
    // The hero never changes material on a hit.
    visual.SetIsHitMaterial(true);
    EXPECT_EQ(MaterialName(*renderers[1]), "Gold_body");
    // Empty sound lists give no custom sound.
    EXPECT_EQ(visual.RandomCustomHitSoundOrNull(), nullptr);
    EXPECT_EQ(visual.RandomCustomDeathSoundOrNull(), nullptr);
}

TEST_F(VisualsFixture, ADragonSkinShowsTheBodiesOfItsMeshOnly)
{
    DragonVisualData green;
    // Its mesh is on no renderer of the dragon, which makes it the case without a match.
    DragonVisualData stray;
    SetField(green, "_bodyMesh", Part("Green"));
    SetField(stray, "_bodyMesh", Part("Stray"));
    engine::GameObject& model = Scene().CreateGameObject("Dragon");
    auto& visual = model.AddComponent<DragonVisual>();
    engine::MeshRenderer& greenBody = NewRenderer(model, "GreenBody");
    engine::MeshRenderer& redBody = NewRenderer(model, "RedBody");
    // The green body gets the very mesh of the green skin, because a body is matched to a skin by
    // its mesh. The names of the objects play no part.
    greenBody.GetComponent<engine::MeshFilter>()->SetSharedMesh(green.BodyMeshData().Mesh.Get());
    redBody.GetComponent<engine::MeshFilter>()->SetSharedMesh(&NewMesh("Red"));
    SetField(visual, "_dragonBodyRenderer",
             std::vector<engine::Ref<engine::MeshRenderer>>{engine::Ref<engine::MeshRenderer>(&greenBody),
                                                            engine::Ref<engine::MeshRenderer>(&redBody)});
    visual.SetDragonVisual(green);
    EXPECT_TRUE(greenBody.GetGameObject().ActiveSelf());
    EXPECT_FALSE(redBody.GetGameObject().ActiveSelf());
    // The hit material comes from the skin being shown, so the body must take "GreenHit".
    visual.SetIsHitMaterial(true);
    EXPECT_EQ(MaterialName(greenBody), "GreenHit");
    // With no matching body the dragon shows none at all; the green one from before must not stay
    // visible.
    visual.SetDragonVisual(stray);
    EXPECT_FALSE(greenBody.GetGameObject().ActiveSelf());
    EXPECT_FALSE(redBody.GetGameObject().ActiveSelf());
}

// The scene's character registry hands every character one block with the sun's tint; each kind of look puts
// it on every renderer it has.
TEST_F(VisualsFixture, TheSharedBlockWithTheSunColourReachesEveryRendererOfEveryKind)
{
    engine::MaterialPropertyBlock block;
    const engine::Color sun{1.0f, 0.8f, 0.6f, 1.0f};
    block.SetColor("_VertexTintColor", sun);
    // Collects the renderers of all four looks, so the checks at the end cannot miss one that was
    // wired up.
    std::vector<engine::MeshRenderer*> all;
    // Creates a renderer and records it in one step; the returned reference goes straight into the
    // visual's field.
    auto renderer = [&](engine::GameObject& parent, const char* name) -> engine::MeshRenderer&
    {
        all.push_back(&NewRenderer(parent, name));
        return *all.back();
    };

    engine::GameObject& hero = Scene().CreateGameObject("Hero");
    auto& heroVisual = hero.AddComponent<CharacterPlayerVisual>();
    // The cloak is included although a default skin hides it: it needs the tint for when it is
    // shown later.
    for (const char* field : {"_hairRenderer", "_bodyRenderer", "_clothRenderer", "_pantsRenderer", "_cloak"})
        SetField(heroVisual, field, engine::Ref<engine::MeshRenderer>(&renderer(hero, field)));

    engine::GameObject& worker = Scene().CreateGameObject("Worker");
    auto& workerVisual = worker.AddComponent<CharacterWorkerVisual>();
    SetField(workerVisual, "_bodyRenderer", engine::Ref<engine::MeshRenderer>(&renderer(worker, "Body")));
    SetField(workerVisual, "_headRenderer", engine::Ref<engine::MeshRenderer>(&renderer(worker, "Head")));

    engine::GameObject& boss = Scene().CreateGameObject("Boss");
    auto& bossVisual = boss.AddComponent<CharacterBossVisual>();
    SetField(bossVisual, "_renderers",
             std::vector<engine::Ref<engine::Renderer>>{engine::Ref<engine::Renderer>(&renderer(boss, "A")),
                                                        engine::Ref<engine::Renderer>(&renderer(boss, "B"))});

    engine::GameObject& dragon = Scene().CreateGameObject("Dragon");
    auto& dragonVisual = dragon.AddComponent<DragonVisual>();
    SetField(dragonVisual, "_dragonBodyRenderer",
             std::vector<engine::Ref<engine::MeshRenderer>>{engine::Ref<engine::MeshRenderer>(&renderer(dragon, "G")),
                                                            engine::Ref<engine::MeshRenderer>(&renderer(dragon, "R"))});

    // Called through the base class, so each kind of look has to supply its own way of reaching
    // its renderers.
    for (CharacterVisual* visual :
         std::vector<CharacterVisual*>{&heroVisual, &workerVisual, &bossVisual, &dragonVisual})
        visual->SetPropertyBlockToRenderer(block);
    // Five renderers for the hero and two each for the worker, the boss and the dragon. A new
    // renderer in a look means changing this number.
    ASSERT_EQ(all.size(), 11u);
    for (engine::MeshRenderer* r : all)
    {
        SCOPED_TRACE(r->GetGameObject().Name());
        // A fresh block for each renderer, so a tint read from the previous one cannot pass for
        // this one's.
        engine::MaterialPropertyBlock got;
        r->GetPropertyBlock(got);
        engine::Color tint;
        ASSERT_TRUE(got.TryGetColor(engine::Shader::PropertyToID("_VertexTintColor"), tint));
        // Green and blue are the telling channels: the sun's red and alpha are 1, as they would be
        // in plain white.
        EXPECT_FLOAT_EQ(tint.g, 0.8f);
        EXPECT_FLOAT_EQ(tint.b, 0.6f);
    }
}

TEST_F(VisualsFixture, ABossSwapsEveryRendererAndHasOnlyADeathSound)
{
    engine::GameObject& boss = Scene().CreateGameObject("Boss");
    auto& visual = boss.AddComponent<CharacterBossVisual>();
    engine::MeshRenderer& a = NewRenderer(boss, "A");
    engine::MeshRenderer& b = NewRenderer(boss, "B");
    // The boss keeps a plain list of renderers instead of one field for each body part, and both
    // entries must change together.
    SetField(visual, "_renderers",
             std::vector<engine::Ref<engine::Renderer>>{engine::Ref<engine::Renderer>(&a),
                                                        engine::Ref<engine::Renderer>(&b)});
    // One default and one hit material serve all the boss's renderers, and they are fields of the
    // visual itself, not of a look's data.
    SetField(visual, "_defaultMaterial", engine::Ref<engine::Material>(&NewMaterial("Stone")));
    SetField(visual, "_hitMaterial", engine::Ref<engine::Material>(&NewMaterial("Glow")));
    SoundData roar;
    SetField(visual, "_deathSound", engine::Ref<SoundData>(&roar));
    visual.SetIsHitMaterial(true);
    EXPECT_EQ(MaterialName(a) + "/" + MaterialName(b), "Glow/Glow");
    // Switching the flag off puts the default material back from its field, so no earlier state
    // has to be remembered.
    visual.SetIsHitMaterial(false);
    EXPECT_EQ(MaterialName(a) + "/" + MaterialName(b), "Stone/Stone");
    // The boss has a death sound set, yet a request for a hit sound gives null and does not fall
    // back to it.
    EXPECT_EQ(visual.RandomCustomHitSoundOrNull(), nullptr);
    EXPECT_EQ(visual.RandomCustomDeathSoundOrNull(), &roar);
}

} // namespace
} // namespace QuorvaneTests
