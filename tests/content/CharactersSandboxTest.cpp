// The characters sandbox as the game loads it from content, with the modules the game runs on: the scene's start
// wires the placed hero and worker, creates one worker with its overrides and puts the axe into the placed worker's
// hand; the hitter's blows flash the created worker, the fourth kills it toward its left, and a revive brings it
// back whole.

#include "ContentFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boot/Sandbox/CharactersSandboxBootstrap.h"
#include "game/boot/Sandbox/SandboxHitter.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HandInstrument.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Visuals/CharacterCape.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterPlayerVisual.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Boot::CharactersSandboxBootstrap;
using Quorvane::Characters::Character;
using Quorvane::Characters::HandInstrument;
using Quorvane::Characters::HandType;
using Quorvane::Characters::HoldPoint;
using Quorvane::Characters::LevelCharacters;
using Quorvane::Characters::Visual::CharacterCape;
using Quorvane::Characters::Visual::CharacterPlayerVisual;
using Quorvane::Characters::Visual::CharacterWorkerVisual;

std::string AssetPath(const engine::Asset* asset)
{
    return asset ? asset->Path() : "none";
}

class CharactersSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    CharactersSandboxTest()
    {
        // The start runs at the load; the hitter's first blow comes with the first frame.
        t.LoadScene("CharactersSandbox");
    }

    Character& Created()
    {
        Character* created = On<CharactersSandboxBootstrap>("Characters").CreatedWorker();
        EXPECT_NE(created, nullptr);
        return *created;
    }

    static engine::MeshRenderer& Body(Character& character)
    {
        auto* visual = dynamic_cast<CharacterWorkerVisual*>(character.Visual());
        EXPECT_NE(visual, nullptr);
        return *visual->BodyRenderer();
    }

    static engine::SpriteRenderer& Shadow(Character& character)
    {
        engine::Transform* shadow = character.GetTransform().Find("Shadow");
        EXPECT_NE(shadow, nullptr);
        return *shadow->GetGameObject().GetComponent<engine::SpriteRenderer>();
    }

    static bool FullBodyIs(Character& character, const char* state)
    {
        engine::Animator* animator = character.Visual()->Animator();
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(CharactersSandboxTest, TheStartWiresThePlacedCharactersAndCreatesOneWorkerWithItsOverrides)
{
    ExpectQuiet("the scene's start");
    Character& hero = On<Character>("Hero");
    Character& worker = On<Character>("Worker");
    Character& created = Created();
    for (Character* character : {&hero, &worker, &created})
    {
        SCOPED_TRACE(character->GetGameObject().Name());
        EXPECT_TRUE(character->IsConstructed());
        EXPECT_TRUE(character->IsInitialized());
        EXPECT_TRUE(character->IsLogicEnabled());
        EXPECT_TRUE(character->GetCharacterAnimator()->IsInitialized());
    }

    // The registry lists the placed two and, once, the one created at run time: it adds a character for each
    // CreatedNewCharacter of the creator.
    const auto& all = On<LevelCharacters>("Characters").AllCharacters();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Get(), &hero);
    EXPECT_EQ(all[1].Get(), &worker);
    EXPECT_EQ(all[2].Get(), &created);

    // The created worker has the other look, the enemy team and its own start health; the placed one keeps the
    // template's.
    auto& createdLook = dynamic_cast<CharacterWorkerVisual&>(*created.Visual());
    EXPECT_EQ(AssetPath(createdLook.VisualMeshData()), "characters/visuals/WorkerRedCaped");
    EXPECT_EQ(AssetPath(Body(created).SharedMaterial()), "characters/visuals/materials/WorkerRedBody");
    EXPECT_EQ(AssetPath(created.Team()), "characters/teams/Enemy");
    EXPECT_EQ(created.Health().FullHealth(), 120);
    EXPECT_EQ(created.Health().Health(), 120);
    // At its point, stood on the navigation mesh (which lies within a cell's height of the ground).
    EXPECT_FLOAT_EQ(created.Position().x, 2.5f);
    EXPECT_FLOAT_EQ(created.Position().z, 0.0f);
    EXPECT_NEAR(created.Position().y, 0.0f, 0.15f);
    // Its look's cape, put on at the cape point.
    engine::Transform* capePoint = created.Visual()->GetTransform().Find("Hips/Spine/CapePoint");
    ASSERT_NE(capePoint, nullptr);
    ASSERT_EQ(capePoint->ChildCount(), 1);
    EXPECT_NE(capePoint->GetChild(0)->GetGameObject().GetComponent<CharacterCape>(), nullptr);
    EXPECT_EQ(capePoint->GetChild(0)->LocalPosition(), engine::Vector3(0.0f));

    auto& placedLook = dynamic_cast<CharacterWorkerVisual&>(*worker.Visual());
    EXPECT_EQ(AssetPath(placedLook.VisualMeshData()), "characters/visuals/WorkerBlue");
    EXPECT_EQ(AssetPath(Body(worker).SharedMaterial()), "characters/visuals/materials/WorkerBlueBody");
    EXPECT_EQ(worker.Team(), nullptr);
    EXPECT_EQ(worker.Health().FullHealth(), 100);
    EXPECT_EQ(worker.Visual()->GetTransform().Find("Hips/Spine/CapePoint")->ChildCount(), 0) << "no cape";

    // The scene's override of the placed hero's skin.
    auto& heroLook = dynamic_cast<CharacterPlayerVisual&>(*hero.Visual());
    EXPECT_EQ(AssetPath(heroLook.VisualData()), "characters/visuals/HeroGold");
    t.Step(3);
    ExpectQuiet("the first frames");
}

TEST_F(CharactersSandboxTest, TheAxeFliesIntoTheRightHandAndMovedToTheLeftIsHeldOnce)
{
    Character& worker = On<Character>("Worker");
    HoldPoint& right = *worker.GetHandHoldPoint(HandType::Right);
    HoldPoint& left = *worker.GetHandHoldPoint(HandType::Left);
    ASSERT_EQ(right.StoredItems().size(), 1u) << "the start put the axe into the right hand";
    HandInstrument& axe = *right.StoredItems()[0].Get();
    EXPECT_EQ(axe.GetGameObject().Name(), "Axe");
    EXPECT_TRUE(left.StoredItems().empty());
    t.Step();
    EXPECT_TRUE(right.IsMoving(axe)) << "it flies in";
    t.StepSeconds(2.0);
    EXPECT_FALSE(right.IsMoving(axe));
    EXPECT_EQ(axe.GetTransform().Parent(), &right.GetTransform());
    EXPECT_LT(glm::distance(axe.GetTransform().Position(), right.GetTransform().Position()), 0.5f)
        << "it sits in the right hand";

    worker.EquipInstrumentInHand(axe, HandType::Left);
    t.StepSeconds(2.0);
    EXPECT_FALSE(left.IsMoving(axe));
    EXPECT_EQ(axe.GetTransform().Parent(), &left.GetTransform());
    EXPECT_EQ(left.StoredItems().size(), 1u);
    EXPECT_TRUE(right.StoredItems().empty()) << "the right hand let go";
    worker.EquipInstrumentInHand(axe, HandType::Left);
    t.Step();
    EXPECT_EQ(left.StoredItems().size(), 1u) << "a second equip into the same hand changes nothing";
    ExpectQuiet("the axe's moves");
}

TEST_F(CharactersSandboxTest, EachHitFlashesTheFourthKillsClearOfTheRockAndAReviveBringsItBack)
{
    Character& created = Created();
    const std::string bodyMaterial = "characters/visuals/materials/WorkerRedBody";
    const std::string hitMaterial = "characters/visuals/materials/WorkerHit";
    const float shadowAlpha = Shadow(created).GetColor().a;
    ASSERT_GT(shadowAlpha, 0.0f);

    std::vector<float> hitTimes;
    std::vector<int> healthAfterHits;
    created.Health().Damaged().Subscribe(
        [&](Quorvane::Combat::Health::IDamageable& health, int)
        {
            hitTimes.push_back(engine::Time::TimeSinceStart());
            healthAfterHits.push_back(health.Health());
        });

    // Frame by frame for 2.25 s: right after each hit the body shows the hit material, 0.2 s later its own again.
    std::vector<float> flashEnds;
    bool flashing = false;
    for (int frame = 0; frame < 135; ++frame)
    {
        const std::size_t hitsBefore = hitTimes.size();
        t.Step();
        const bool hitNow = hitTimes.size() > hitsBefore;
        const std::string material = AssetPath(Body(created).SharedMaterial());
        if (hitNow)
        {
            EXPECT_EQ(material, hitMaterial) << "hit " << hitTimes.size();
            flashing = true;
        }
        else if (flashing && material == bodyMaterial)
        {
            flashEnds.push_back(engine::Time::TimeSinceStart());
            flashing = false;
        }
    }
    ASSERT_EQ(hitTimes.size(), 4u) << "no hits after the death";
    EXPECT_LT(hitTimes[0], 0.05f) << "the first blow comes at once";
    EXPECT_EQ(healthAfterHits, (std::vector<int>{90, 60, 30, 0}));
    for (std::size_t i = 1; i < hitTimes.size(); ++i)
        EXPECT_NEAR(hitTimes[i] - hitTimes[i - 1], 0.5f, 0.01f) << "hit " << i + 1;
    ASSERT_EQ(flashEnds.size(), 4u);
    for (std::size_t i = 0; i < flashEnds.size(); ++i)
        EXPECT_NEAR(flashEnds[i] - hitTimes[i], 0.2f, 0.02f) << "flash " << i + 1;

    // The fourth blow comes from its left, where the rock stands (the blows have pushed it there): a body fallen
    // that way would lie inside the rock, so the death plays toward the first clear side, forward; the logic is
    // off and the shadow faded.
    EXPECT_FALSE(FullBodyIs(created, "Death_Left_1"));
    EXPECT_TRUE(FullBodyIs(created, "Death_Forward_1") || FullBodyIs(created, "Death_Forward_2") ||
                FullBodyIs(created, "Death_Forward_3"));
    EXPECT_FALSE(created.IsLogicEnabled());
    EXPECT_FALSE(created.Health().IsAlive());
    EXPECT_FLOAT_EQ(Shadow(created).GetColor().a, 0.0f);

    created.Revive();
    t.StepSeconds(0.5);
    EXPECT_EQ(created.Health().Health(), 120);
    EXPECT_TRUE(created.Health().HasFullHealth());
    EXPECT_TRUE(FullBodyIs(created, "Idle"));
    EXPECT_TRUE(created.IsLogicEnabled());
    EXPECT_FLOAT_EQ(Shadow(created).GetColor().a, shadowAlpha) << "the shadow is back";
    EXPECT_EQ(AssetPath(Body(created).SharedMaterial()), bodyMaterial);
    ExpectQuiet("the hits, the death and the revive");
}

} // namespace
