// What opened chests do: the raid reward claim, tossed pick-ups and the squad's healing.

#include "engine/math/Vec.h"
#include "game/combat/Chest/ChestHealSquad.h"
#include "game/combat/Chest/ChestSpawnPickUps.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/HealingOrb.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/economy/PickUps/Contracts/IPickUpsCreator.h"
#include "game/economy/PickUps/Contracts/PickUp.h"
#include "tests/game/combat/Chest/ChestFixture.h"
#include "tests/game/core/support/StubCameraController.h"

#include <algorithm>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Player;
using Quorvane::Core::Raids::StaticRaidData;
using Quorvane::Environment::Chests::ChestAction;
using Quorvane::Environment::Chests::ChestFakeItem;
using Quorvane::Environment::Chests::ChestShowItemInHandAction;
using Quorvane::Environment::PickUps::PickUpType;
using Quorvane::WorldResources::ResourcesAmountData;

// --- The reward claim ---

class ChestClaimTest : public ChestFixture
{
protected:
    // One record for each time the event fires. `raid` is null when no raid was being played.
    struct Claimed
    {
        StaticRaidData* raid;
        Player* hero;
    };

    // The final chest with its claim and fake item; the hero opens it.
    ChestShowItemInHandAction& OpenFinalChest(Player& hero)
    {
        fakeItem = &Scene().CreateGameObject("FakeItem").AddComponent<ChestFakeItem>();
        auto& claim = Scene().CreateGameObject("Claim").AddComponent<ChestShowItemInHandAction>();
        SetField(claim, "_fakeItem", engine::Ref(*fakeItem));
        // Subscribed before the chest exists, so no claim can be missed. Each one is appended,
        // which lets a test prove that it came exactly once.
        claim.PlayerClaimedResource.Subscribe(
            [this](StaticRaidData* raid, Player& player) {
                claimed.push_back({raid, &player});
            });
        chest = &MakeChest({engine::Ref<ChestAction>(claim)});
        Enter(hero);
        // The chest takes about three seconds to open once the hero is there; the extra tenth
        // makes sure that it has.
        Seconds(3.1);
        return claim;
    }

    std::vector<Claimed> claimed;
    // Both pointers stay null until OpenFinalChest, or a test that builds its own claim, fills
    // them.
    ChestFakeItem* fakeItem = nullptr;
    Chest* chest = nullptr;
};

struct ClaimCase
{
    const char* name;
    // Scales each reward entry: an entry of 5 stone at 2 offers 10 units.
    int multiplier;
    int stoneCap; // 0: none
    // Units offered, including those the inventory refuses, so it can be higher than
    // `stoneStored`.
    int stoneAttempts;
    int stoneStored;
    int woodStored;
};

class ChestClaimTableTest : public ChestClaimTest, public ::testing::WithParamInterface<ClaimCase>
{
};

// Walks through one claim in time. The chest opens and the hero holds up the item, the screen
// follows two seconds later, and the payment and the event come about a second after the button.
TEST_P(ChestClaimTableTest, TheHeroHoldsUpTheRewardTheScreenOpensTwoSecondsLaterAndTheClaimPaysUnitByUnit)
{
    const ClaimCase& c = GetParam();
    // Stone has to be the first entry, since the fake item shows the kind of the first one.
    StaticRaidData& played = PlayRaid({ResourcesAmountData(5, stone.get()), ResourcesAmountData(2, wood.get())});
    if (c.stoneCap > 0)
        inventory->caps[stone.get()] = c.stoneCap;
    Player& hero = MakeHero(0.0f, 40.0f);
    OpenFinalChest(hero);
    // Checked here because ASSERT macros need a function that returns void, and OpenFinalChest
    // returns the claim.
    ASSERT_TRUE(chest->IsOpened());

    EXPECT_EQ(input->blockers, 1) << "the hero stands still for the reward";
    ASSERT_NE(fakeItem->CurrentResource(), nullptr);
    EXPECT_EQ(fakeItem->CurrentResource()->ResourceType(), stone.get()) << "the first entry's kind";
    EXPECT_NEAR(fakeItem->GetTransform().Position().y, 3.0f, 0.01f) << "over the hero's head";
    // back() on an empty vector is undefined, so an empty record has to end the test before the
    // next line.
    ASSERT_FALSE(heroAnimator->fullBody.empty());
    EXPECT_EQ(heroAnimator->fullBody.back(), AnimationsCharacter::RewardStart);

    EXPECT_FALSE(rewardScreen->IsShown());
    Seconds(2.0);
    ASSERT_TRUE(rewardScreen->IsShown());
    EXPECT_EQ(rewardScreen->ShownRaid(), &played);

    rewardScreen->Claim(c.multiplier);
    // 0.9 and then 0.2 seconds bracket the report: nothing may have happened at 0.9, and all of it
    // must have by 1.1.
    Seconds(0.9);
    EXPECT_TRUE(claimed.empty()) << "the screen reports a moment later";
    EXPECT_EQ(inventory->attempts, 0);
    Seconds(0.2);
    EXPECT_FALSE(rewardScreen->IsShown());
    EXPECT_EQ(inventory->StoredResourcesCountOfType(*stone), c.stoneStored) << c.name;
    EXPECT_EQ(inventory->StoredResourcesCountOfType(*wood), c.woodStored) << c.name;
    // With a multiplier of 2 and a cap of 7, 10 stone and 2 * 2 = 4 wood are offered, 14 attempts
    // in all, while 7 + 4 = 11 units are stored.
    EXPECT_EQ(inventory->attempts, c.stoneAttempts + c.multiplier * 2) << c.name << ": every unit is offered";
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].raid, &played);
    EXPECT_EQ(claimed[0].hero, &hero);
    // Back to zero, so the block that was put on at the opening has been lifted exactly once.
    EXPECT_EQ(input->blockers, 0);
    EXPECT_EQ(heroAnimator->fullBody.back(), AnimationsCharacter::RewardEnd);
    EXPECT_TRUE(heroAnimator->StopCurrentCustomAnimationOnEnd());
}

// The capped row offers 5 * 2 = 10 stone, of which 7 fit. Its wood has no cap and comes to 2 * 2 =
// 4, so a full stone store must not hold up the next entry.
INSTANTIATE_TEST_SUITE_P(Claims, ChestClaimTableTest,
                         ::testing::Values(ClaimCase{"plain claim", 1, 0, 5, 5, 2},
                                           ClaimCase{"doubled", 2, 0, 10, 10, 4},
                                           ClaimCase{"doubled against a cap of 7", 2, 7, 10, 7, 4}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info)
                         {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a name, so
                             // "doubled against a cap of 7" becomes "doubled_against_a_cap_of_7".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(ChestClaimTest, WithNoRaidPlayedTheClaimShowsNoItemPaysNothingAndStillEndsTheRaidWithAWarning)
{
    // Cleared before the chest is made, because the claim takes its raid when the chest
    // initialises.
    raids->SetCurrentPlayerPlayingRaid(nullptr);
    Player& hero = MakeHero(0.0f, 40.0f);
    OpenFinalChest(hero);
    ASSERT_TRUE(chest->IsOpened());
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Chest 'Chest'")) << engine.DumpLogs();
    EXPECT_EQ(fakeItem->CurrentResource(), nullptr);
    // No one presses a claim button in this test: without a raid the event has to come by itself
    // in the time the screen would have taken to open.
    Seconds(2.1);
    EXPECT_FALSE(rewardScreen->IsShown()) << "nothing to show";
    ASSERT_EQ(claimed.size(), 1u) << "the raid ends all the same";
    // The event carries the null on, so its subscribers have to be ready for it.
    EXPECT_EQ(claimed[0].raid, nullptr);
    EXPECT_EQ(inventory->attempts, 0);
    EXPECT_EQ(input->blockers, 0);
}

TEST_F(ChestClaimTest, ARaidWithoutARewardEntryShowsNoItemAndItsClaimPaysNothingButEndsTheRaid)
{
    // A raid with an empty reward list is not the same as no raid: the screen still opens, and the
    // raid ends only after the claim on it.
    StaticRaidData& played = PlayRaid({});
    Player& hero = MakeHero(0.0f, 40.0f);
    OpenFinalChest(hero);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Raid 'raid_camp' Has No Reward Entry"))
        << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Chest 'Chest'"));
    EXPECT_EQ(fakeItem->CurrentResource(), nullptr);
    Seconds(2.1);
    ASSERT_TRUE(rewardScreen->IsShown());
    rewardScreen->Claim(1);
    Seconds(1.1);
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0].raid, &played);
    EXPECT_EQ(inventory->attempts, 0);
}

TEST_F(ChestClaimTest, TheRaidIsTheOnePlayedWhenTheChestInitialises)
{
    StaticRaidData& played = PlayRaid({ResourcesAmountData(1, stone.get())});
    Player& hero = MakeHero(0.0f, 40.0f);
    ChestShowItemInHandAction& claim = OpenFinalChest(hero);
    // Cleared after the opening. The claim must still answer with the raid it took earlier and not
    // ask again.
    raids->SetCurrentPlayerPlayingRaid(nullptr);
    EXPECT_EQ(claim.RaidData(), &played);
}

// A rig whose field of view is real; the rest is never reached.
class FovCamera final : public StubCameraController, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    Quorvane::CameraStuff::IMainCameraProvider& MainCameraProvider() const override
    {
        // The interface wants a mutable reference from a const method. The component itself is not
        // a const object, so using it through this reference is well defined.
        return const_cast<FovCamera&>(*this);
    }
    Quorvane::CameraStuff::FieldOfViewUpdater& FovChanger() override { return *fov; }
    Quorvane::CameraStuff::GlobalFieldOfViewData& GlobalFieldOfViewData() const override { return fov->FovData(); }

    engine::Vector3 Position() const override { return engine::Vector3{0.0f}; }
    engine::Vector3 Forward() const override { return engine::Vector3{0.0f, -0.5f, 1.0f}; }
    engine::Quaternion Rotation() const override { return engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}; }
    engine::Vector3 EulerAngles() const override { return engine::Vector3{0.0f}; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    // There is no camera to refer to, so an unexpected call fails loudly with an exception.
    engine::Camera& MainCamera() const override { throw std::logic_error("no camera here"); }
    bool PointInCameraView(const engine::Vector3&) const override { return true; }

    // Has to be filled before the camera is used, as FovChanger and GlobalFieldOfViewData
    // dereference it unchecked.
    std::unique_ptr<Quorvane::CameraStuff::FieldOfViewUpdater> fov;
};

TEST_F(ChestClaimTest, TheViewNarrowsToTheRewardAndWidensBackToTheDefaultAtTheClaim)
{
    using namespace Quorvane::CameraStuff;
    // The default is 40 and the reward's view 25, so the value reached tells which of the two was
    // asked for last.
    auto defaultFov = std::make_unique<LocalFOVData>(40.0f, 0.2f);
    auto rewardFov = std::make_unique<LocalFOVData>(25.0f, 0.2f);
    auto fovData = std::make_unique<GlobalFieldOfViewData>();
    SetField(*fovData, "_defaultFOV", engine::Ref(*defaultFov));
    auto& camera = Scene().CreateGameObject("Camera").AddComponent<FovCamera>();
    camera.fov = std::make_unique<FieldOfViewUpdater>(*fovData);
    // Starts at the default with no transition, so the later 25 can only come from the claim.
    camera.fov->SetFovImmediate(*defaultFov);
    // Bound before the claim and its chest are made, so the camera is there under its interface
    // whenever they look for it.
    level->BindAs<FovCamera, ICameraController>(camera);
    PlayRaid({ResourcesAmountData(1, stone.get())});
    Player& hero = MakeHero(0.0f, 40.0f);

    fakeItem = &Scene().CreateGameObject("FakeItem").AddComponent<ChestFakeItem>();
    auto& claim = Scene().CreateGameObject("Claim").AddComponent<ChestShowItemInHandAction>();
    SetField(claim, "_fakeItem", engine::Ref(*fakeItem));
    // This extra field is why the test builds its claim by hand: OpenFinalChest makes the chest
    // and opens it in one go, which leaves no moment to set it.
    SetField(claim, "_fovData", engine::Ref(*rewardFov));
    chest = &MakeChest({engine::Ref<ChestAction>(claim)});
    Enter(hero);
    Seconds(3.1);
    ASSERT_TRUE(chest->IsOpened());
    // The test advances the change itself, in one step large enough to arrive at the target.
    camera.fov->UpdateFovChange(1.0f);
    EXPECT_FLOAT_EQ(camera.fov->CurrentFov(), 25.0f);
    // The same times as in the table test: two seconds until the screen opens, then just over one
    // until the claim is reported.
    Seconds(2.0);
    rewardScreen->Claim(1);
    Seconds(1.1);
    camera.fov->UpdateFovChange(1.0f);
    EXPECT_FLOAT_EQ(camera.fov->CurrentFov(), 40.0f);
}

// --- Pick-ups ---

class TossedPickUps final : public engine::Component, public Quorvane::Environment::PickUps::IPickUpsCreator
{
public:
    Quorvane::Environment::PickUps::PickUp* CreatePickUp(PickUpType type, const engine::Vector3& position,
                                                         const engine::Quaternion&) override
    {
        // Only notes the call. With null returned, the chest's action runs without a real pick-up.
        made.push_back({type, position});
        return nullptr;
    }

    struct Made
    {
        PickUpType type;
        engine::Vector3 position;
    };
    std::vector<Made> made;
};

class ChestPickUpsTest : public ChestFixture
{
protected:
    ChestPickUpsTest()
    {
        tossed = &Scene().CreateGameObject("PickUps").AddComponent<TossedPickUps>();
        // Bound under the interface in the constructor, so it is in place before a test makes its
        // chest.
        level->BindAs<TossedPickUps, Quorvane::Environment::PickUps::IPickUpsCreator>(*tossed);
    }

    // The fields are set before MakeChest, so the action is complete when the chest receives it.
    Chest& ChestTossing(int count, float delay)
    {
        auto& spawn =
            Scene().CreateGameObject("Spawn").AddComponent<Quorvane::Environment::Chests::ChestSpawnPickUps>();
        SetField(spawn, "_spawnPickUpType", PickUpType::CoinPickUp);
        SetField(spawn, "_spawnItemsCount", count);
        SetField(spawn, "_delayBetweenItemsSpawn", delay);
        return MakeChest({engine::Ref<ChestAction>(spawn)});
    }

    TossedPickUps* tossed = nullptr;
};

TEST_F(ChestPickUpsTest, WithoutADelayEveryPickUpComesOutAtOnceAroundTheChest)
{
    Player& hero = MakeHero();
    Chest& chest = ChestTossing(3, 0.0f);
    Enter(hero);
    Seconds(3.1);
    ASSERT_TRUE(chest.IsOpened());
    ASSERT_EQ(tossed->made.size(), 3u);
    for (const TossedPickUps::Made& made : tossed->made)
    {
        EXPECT_EQ(made.type, PickUpType::CoinPickUp);
        // Each pick-up may start up to 0.3 from the chest's position; the added 1e-4 allows for
        // float rounding.
        EXPECT_LE(engine::Vec::Distance(made.position, chest.GetTransform().Position()), 0.3f + 1e-4f);
    }
}

// With a delay of 0.5 the pick-ups are due at 0, 0.5 and 1.0 seconds after the opening. The checks
// fall at 0, 0.45, 0.55 and 1.05, close on either side of the second one and just after the third.
TEST_F(ChestPickUpsTest, WithADelayTheFirstComesAtOnceAndEachNextOneADelayLater)
{
    Player& hero = MakeHero();
    Chest& chest = ChestTossing(3, 0.5f);
    Enter(hero);
    Seconds(3.0);
    // Steps frame by frame to the opening, so the delays are measured from that frame. A flat 3.1
    // seconds could overshoot by more than the 0.05 margin of the checks below.
    while (!chest.IsOpened())
        engine.Step();
    EXPECT_EQ(tossed->made.size(), 1u);
    Seconds(0.45);
    EXPECT_EQ(tossed->made.size(), 1u);
    Seconds(0.1);
    EXPECT_EQ(tossed->made.size(), 2u);
    Seconds(0.5);
    EXPECT_EQ(tossed->made.size(), 3u);
    // Four more delays pass without a fourth pick-up, so the count is a limit.
    Seconds(2.0);
    EXPECT_EQ(tossed->made.size(), 3u);
}

TEST_F(ChestFixture, AChestTossingPickUpsInASceneWithoutThemSaysSoWhenItOpens)
{
    // The test uses ChestFixture directly, so the recording creator of ChestPickUpsTest is not
    // bound here.
    auto& spawn = Scene().CreateGameObject("Spawn").AddComponent<Quorvane::Environment::Chests::ChestSpawnPickUps>();
    Player& hero = MakeHero();
    Chest& chest = MakeChest({engine::Ref<ChestAction>(spawn)});
    // Setting up the chest must not log an error about the creator; the warning is expected only
    // once the chest opens.
    EXPECT_FALSE(engine.HasLogContaining(engine::LogLevel::Error, "IPickUpsCreator"));
    Enter(hero);
    Seconds(3.1);
    ASSERT_TRUE(chest.IsOpened());
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Chest 'Chest' Has No Pick-Ups Creator"));
}

// --- Healing ---

class ChestHealTest : public ChestFixture
{
protected:
    static void Hurt(Character& character, int damage)
    {
        character.Health().ApplyDamage(damage, engine::Vector3{0.0f},
                                       Quorvane::Combat::Weapons::AttackData(damage, 0.0f, 0.0f, false, 0.0f));
    }
    static void OnCharacterLayer(Character& character) { character.GetGameObject().SetLayer(CharacterLayer); }
};

TEST_F(ChestHealTest, EachLivingCharacterOfTheTeamInReachGetsOneOrbHoweverManyCollidersHeHas)
{
    using namespace Quorvane;
    Player& hero = MakeHero(0.0f, 35.5f);
    // A second collider on the hero: a search that meets him twice must still send him one orb.
    hero.GetGameObject().AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    Fighter soldier = MakeFighter("Soldier", *blue, 1.0f, 40.0f);
    // Each of the next three fails one condition: the enemy is on the other team, the fallen is
    // killed below, and the far one is out of reach.
    Fighter enemy = MakeFighter("Enemy", *red, 0.0f, 44.0f);
    Fighter fallen = MakeFighter("Fallen", *blue, -1.0f, 40.0f);
    Fighter far = MakeFighter("Far", *blue, 0.0f, 52.0f);
    // All five are hurt, also those who must get nothing, so full health cannot be the reason why
    // one of them is left out.
    for (Character* character :
         {static_cast<Character*>(&hero), soldier.character, enemy.character, fallen.character, far.character})
    {
        OnCharacterLayer(*character);
        Hurt(*character, 30);
    }
    fallen.character->Health().Kill();

    engine::GameObject& orbTemplate = Scene().CreateGameObject("OrbTemplate");
    // Switched off before the orb component is added, so the template does not act as an orb
    // itself.
    orbTemplate.SetActive(false);
    auto& orb = orbTemplate.AddComponent<Combat::Health::HealingOrb>();
    Chest& chest = MakeChest();
    // The chest is made without actions. The healer is its child and learns of the opening through
    // the `_chest` reference set below.
    auto& heal =
        Scene().CreateGameObject("Heal", &chest.GetTransform()).AddComponent<Environment::Chests::ChestHealSquad>();
    SetField(heal, "_healAmount", 10);
    SetField(heal, "_teamToHeal", engine::Ref<CombatTeam>(*blue));
    SetField(heal, "_healRadius", 5.0f);
    SetField(heal, "_healOrbPrefab", engine::Ref(orb));
    SetField(heal, "_chest", engine::Ref(chest));
    // One frame with all fields set lets the healer start before the hero sets off the chest.
    engine.Step();

    Enter(hero);
    Seconds(3.1);
    ASSERT_TRUE(chest.IsOpened());
    std::vector<Combat::Health::HealingOrb*> orbs;
    // Sent orbs are looked for among the healer's children. The template was created outside it,
    // so it is not counted.
    for (int i = 0; i < heal.GetTransform().ChildCount(); ++i)
        if (auto* sent = heal.GetTransform().GetChild(i)->GetGameObject().GetComponent<Combat::Health::HealingOrb>())
            orbs.push_back(sent);
    EXPECT_EQ(orbs.size(), 2u) << "the hero and the soldier, one each";
    // Time for the orbs to reach their targets; the effects are read only after that.
    Seconds(2.0);
    std::vector<std::string> healed;
    // Healing is seen through its effect: each HealBig is matched to the character it was played
    // on, within 0.01.
    for (const RecordingParticles::Played& played : particles->played)
        if (played.type == VFX::ParticlesType::HealBig)
        {
            for (Character* character :
                 {static_cast<Character*>(&hero), soldier.character, enemy.character, fallen.character, far.character})
                if (engine::Vec::Distance(played.position, character->Position()) < 0.01f)
                    healed.push_back(character->GetGameObject().Name());
        }
    // The order of arrival does not matter, so the names are sorted. Repeats are kept, so a
    // character healed twice would appear twice and fail the comparison.
    std::sort(healed.begin(), healed.end());
    EXPECT_EQ(healed, (std::vector<std::string>{"Hero", "Soldier"}))
        << "not the other team, the fallen or the one out of reach";
}

} // namespace
} // namespace QuorvaneTests
