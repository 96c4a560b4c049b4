// The raid's boss fight: the start, the boss's arrival, his death, the reward claim and the way back.

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistration.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/Contracts/IPushable.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/combat/Raid/BossCutscene.h"
#include "game/combat/Raid/BossDeathCutscene.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/BossZone.h"
#include "game/combat/Raid/FakeBoss.h"
#include "game/combat/Raid/PlayerSquadCheeringAfterClaim.h"
#include "game/combat/Raid/PushCharactersAwayZone.h"
#include "game/combat/Raid/ReturnToMainCityAfterClaim.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/core/Triggers/WholeSquadTrigger.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/combat/Chest/ChestFixture.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Player;
using Quorvane::Combat::CombatSquad;
using Quorvane::Environment::Chests::ChestAction;
using Quorvane::Environment::Chests::ChestFakeItem;
using Quorvane::Environment::Chests::ChestShowItemInHandAction;
using Quorvane::Environment::Raid::BossCutscene;
using Quorvane::Environment::Raid::BossDeathCutscene;
using Quorvane::Environment::Raid::BossFight;
using Quorvane::Environment::Raid::BossZone;
using Quorvane::Environment::Raid::FakeBoss;
using Quorvane::Environment::Raid::PlayerSquadCheeringAfterClaim;
using Quorvane::Environment::Raid::PushCharactersAwayZone;
using Quorvane::Environment::Raid::ReturnToMainCityAfterClaim;

// A movement that keeps its sprint permission and goes where it is teleported.
class SprintMovement final : public NeutralMovement
{
public:
    // Build sets the starting value for the hero; after that the fight changes it through
    // SetCanSpring, and the tests read the field directly.
    bool canSprint = true;
    int teleports = 0;
    bool CanSpring() const override { return canSprint; }
    void SetCanSpring(bool value) override { canSprint = value; }
    // The facing is ignored. The count tells a teleport apart from a soldier who merely happens to
    // stand at the right place.
    void TeleportTo(const engine::Vector3& position, const engine::Vector3&) override
    {
        ++teleports;
        GetTransform().SetPosition(position);
    }
};

// Writes down every push it gets.
class PushRecorder final : public engine::Component,
                           public Quorvane::Characters::IPushableProvider,
                           public Quorvane::Characters::IPushable
{
public:
    // Provider and pushable are the same component, so one recorder on an object is enough to
    // catch the pushes meant for it.
    Quorvane::Characters::IPushable* Pushable() override { return this; }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    void Push(const engine::Vector3& direction, float power) override
    {
        directions.push_back(direction);
        powers.push_back(power);
    }
    std::vector<engine::Vector3> directions;
    std::vector<float> powers;
};

// The hero and his squad at the origin, the boss at (0, 0, 30) with his stand-in seated at (0, 0, 20), an arena,
// the start trigger, the final chest with its claim, and the fight built and started as the raid step does.
class BossFightTest : public ChestFixture
{
protected:
    BossFightTest()
    {
        DescribeScene(returnScene, "MainCity", "mc");
        changer.LoadScene(raidScene);
        // Subscribed after the raid scene's own load, so `loads` starts empty and holds only what
        // is loaded during the test, each entry with the clock of the frame in which it began.
        changer.started.Subscribe(
            [this](const Quorvane::Core::SceneData& scene) {
                loads.push_back({scene.SceneName(), clock});
            });
    }

    // The squad's soldiers stand at these distances from the hero along +x.
    void Build(std::vector<float> soldierDistances = {2.0f}, bool heroCanSprint = true)
    {
        using namespace Quorvane;
        hero = &MakeHero();
        heroMovement = &hero->GetGameObject().AddComponent<SprintMovement>();
        heroMovement->canSprint = heroCanSprint;
        // The character's movement is replaced through its field; adding the component alone would
        // leave the character using whatever movement the field held before.
        SetField(static_cast<Character&>(*hero), "_movement",
                 engine::Ref<Characters::CharacterMovementBase>(*heroMovement));
        heroPushes = &hero->GetGameObject().AddComponent<PushRecorder>();
        hero->GetGameObject().SetLayer(CharacterLayer);

        squad = &Scene().CreateGameObject("Squad").AddComponent<CombatSquad>();
        squad->SetLeader(*hero->Combat());
        // `soldiers` and `soldierMovements` are filled together, so the same index means the same
        // soldier in both. They are appended to and not reset here, so a test that builds twice
        // has to clear them in between.
        for (std::size_t i = 0; i < soldierDistances.size(); ++i)
        {
            Fighter soldier = MakeFighter("Soldier" + std::to_string(i), *blue, soldierDistances[i], 0.0f);
            auto& movement = soldier.character->GetGameObject().AddComponent<SprintMovement>();
            SetField(*soldier.character, "_movement", engine::Ref<Characters::CharacterMovementBase>(movement));
            soldierMovements.push_back(&movement);
            soldiers.push_back(soldier);
            squad->AddNewSoldier(soldier.character->GetGameObject().AddComponent<AI::Combat::CombatAI>());
        }
        // Leader and soldiers are in place before this call, and the squad is ready before the
        // fight receives it in Construct.
        squad->Initialize();

        // Someone standing 3 m from the boss, inside the 5 m waves.
        engine::GameObject& bystanderObject = Scene().CreateGameObject("Bystander");
        // Exactly along +x from the boss, so a push away from him has to point to (1, 0, 0), which
        // is easy to check.
        bystanderObject.GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, 30.0f});
        bystanderObject.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        bystanderObject.SetLayer(CharacterLayer);
        bystander = &bystanderObject.AddComponent<PushRecorder>();

        boss = MakeFighter("Boss", *red, 0.0f, 30.0f);
        boss.character->GetGameObject().SetLayer(CharacterLayer);
        // The boss carries a recorder just as the bystander does. An empty list on him therefore
        // means that the waves passed him over, and not that nobody was writing his pushes down.
        bossPushes = &boss.character->GetGameObject().AddComponent<PushRecorder>();

        // The chest starts itself at the next frame, as in a scene: before the arena, which must be built first.
        fakeItem = &Scene().CreateGameObject("FakeItem").AddComponent<ChestFakeItem>();
        claim = &Scene().CreateGameObject("Claim").AddComponent<ChestShowItemInHandAction>();
        SetField(*claim, "_fakeItem", engine::Ref(*fakeItem));
        PlayRaid({});
        // The claim is the chest's only listed action. The return step below gets the same object,
        // so claiming from this chest is what sets off the way back.
        finalChest = &MakeChest({engine::Ref<ChestAction>(*claim)});

        engine::GameObject& fakeObject = Scene().CreateGameObject("FakeBoss");
        fakeObject.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 20.0f});
        fakeBoss = &fakeObject.AddComponent<FakeBoss>();
        // It gets no position here, so finding it at z = 30 after the landing shows that the
        // cut-scene moved it to the boss's place.
        landingPush = &Scene().CreateGameObject("LandingPush").AddComponent<PushCharactersAwayZone>();
        auto& cutscene = Scene().CreateGameObject("Cutscene").AddComponent<BossCutscene>();
        SetField(cutscene, "_fakeBoss", engine::Ref(*fakeBoss));
        SetField(cutscene, "_pushZone", engine::Ref(*landingPush));
        cutsceneComponent = &cutscene;

        // The dead push zone is a child of the boss at his centre.
        deadPush = &Scene()
                        .CreateGameObject("DeadPush", &boss.character->GetTransform())
                        .AddComponent<PushCharactersAwayZone>();
        deadCollider = &Scene().CreateGameObject("DeadCollider");
        death =
            &Scene().CreateGameObject("BossDeath", &boss.character->GetTransform()).AddComponent<BossDeathCutscene>();
        // None of the fight's fields set below refers to the death scene, so its parts, the boss
        // and its Initialize are all supplied here by hand. This has to be done before the boss is
        // killed.
        SetField(*death, "_deadPushZone", engine::Ref(*deadPush));
        SetField(*death, "_deadCollider", engine::Ref(*deadCollider));
        // One metre along z from the boss: he dies at z = 30, so the blocker is expected at 30 + 1
        // = 31.
        SetField(*death, "_colliderOffset", engine::Vector3{0.0f, 0.0f, 1.0f});
        death->SetNewCharacter(*boss.character);
        death->Initialize();

        // The arena is a chain: the character trigger reports who enters, the squad trigger reads
        // it to tell when everyone is inside, and the zone reads that to switch its two lists of
        // objects. The tests feed only the first link.
        auto& arenaTrigger = Scene().CreateGameObject("Arena").AddComponent<Triggers::CharacterTrigger>();
        auto& wholeSquad = arenaTrigger.GetGameObject().AddComponent<Triggers::WholeSquadTrigger>();
        SetField(wholeSquad, "_trigger", engine::Ref<Triggers::CharacterTrigger>(arenaTrigger));
        auto& zone = arenaTrigger.GetGameObject().AddComponent<BossZone>();
        SetField(zone, "_squadTrigger", engine::Ref(wholeSquad));
        arenaTrigger_ = &arenaTrigger;
        wallOfFire = &Scene().CreateGameObject("WallOfFire");
        openPassage = &Scene().CreateGameObject("OpenPassage");
        SetField(zone, "_objectsToActivate", std::vector<engine::Ref<engine::GameObject>>{engine::Ref(*wallOfFire)});
        SetField(zone, "_objectsToDisable", std::vector<engine::Ref<engine::GameObject>>{engine::Ref(*openPassage)});

        auto& returnStep = Scene().CreateGameObject("Return").AddComponent<ReturnToMainCityAfterClaim>();
        SetField(returnStep, "_chestClaimAction", engine::Ref(*claim));
        auto& cheering = Scene().CreateGameObject("Cheering").AddComponent<PlayerSquadCheeringAfterClaim>();
        SetField(cheering, "_raidChest", engine::Ref(*finalChest));

        startTrigger = &Scene().CreateGameObject("StartTrigger").AddComponent<Triggers::PlayerTrigger>();
        teleportPoint = &Scene().CreateGameObject("TeleportPoint");
        teleportPoint->GetTransform().SetPosition(engine::Vector3{1.0f, 0.0f, 15.0f});

        fight = &Scene().CreateGameObject("BossFight").AddComponent<BossFight>();
        // The fields have to be filled before Construct: with a boss set but other pieces left
        // empty, it throws std::logic_error.
        SetField(*fight, "_boss", engine::Ref<Character>(*boss.character));
        SetField(*fight, "_bossZone", engine::Ref(zone));
        SetField(*fight, "_bossCutscene", engine::Ref(cutscene));
        SetField(*fight, "_returnToCityAfterClaim", engine::Ref(returnStep));
        SetField(*fight, "_squadCheering", engine::Ref(cheering));
        SetField(*fight, "_finalChest", engine::Ref(*finalChest));
        SetField(*fight, "_startTrigger", engine::Ref(*startTrigger));
        SetField(*fight, "_teleportPoint", engine::Ref(teleportPoint->GetTransform()));
        // Stamped with the fixture's clock, so that the moment of completion can be compared with
        // the moment of the claim. A list, and not a flag, also shows a second completion.
        fight->FightCompleted.Subscribe([this](BossFight&) { completedAt.push_back(clock); });
        fight->Construct(*hero, squad, changer, sounds, nullptr, nullptr, engine::Ref(returnScene));
        fight->Initialize();
    }

    // Calls the trigger's handler directly with the hero's collider, and the hero does not move.
    // He stays at the origin, so a soldier's x remains his distance from the hero.
    void EnterStart() { startTrigger->OnTriggerEnter(*hero->GetGameObject().GetComponent<engine::Collider>()); }
    void ExitStart() { startTrigger->OnTriggerExit(*hero->GetGameObject().GetComponent<engine::Collider>()); }
    // Advances whole frames until the given time has passed. The clock moves on after each step,
    // so everything that happens within one step carries the same time stamp. The small margin in
    // the loop keeps the rounding error of the added frames from causing one frame too many. A
    // zero or negative duration runs nothing.
    void Run(double seconds)
    {
        const double until = clock + seconds;
        while (clock < until - 1e-6)
        {
            engine.Step();
            clock += Frame;
        }
    }
    bool BossActive() const { return boss.character->GetGameObject().ActiveSelf(); }
    // From the start trigger to the boss fighting.
    void StartAndLand()
    {
        EnterStart();
        Run(0.6);
        // A failed ASSERT in a helper leaves only the helper: the failure is reported, but the
        // calling test carries on with its next line.
        ASSERT_TRUE(BossActive());
    }

    struct Load
    {
        std::string scene;
        double at;
    };

    Quorvane::Core::SceneData raidScene;
    Quorvane::Core::SceneData returnScene;
    StubSceneChanger changer;
    Player* hero = nullptr;
    SprintMovement* heroMovement = nullptr;
    PushRecorder* heroPushes = nullptr;
    PushRecorder* bossPushes = nullptr;
    PushRecorder* bystander = nullptr;
    Quorvane::Triggers::CharacterTrigger* arenaTrigger_ = nullptr;
    engine::GameObject* wallOfFire = nullptr;
    engine::GameObject* openPassage = nullptr;
    CombatSquad* squad = nullptr;
    // Index i is the same man here and in `soldierMovements`.
    std::vector<Fighter> soldiers;
    std::vector<SprintMovement*> soldierMovements;
    Fighter boss;
    FakeBoss* fakeBoss = nullptr;
    BossCutscene* cutsceneComponent = nullptr;
    PushCharactersAwayZone* landingPush = nullptr;
    PushCharactersAwayZone* deadPush = nullptr;
    BossDeathCutscene* death = nullptr;
    engine::GameObject* deadCollider = nullptr;
    ChestFakeItem* fakeItem = nullptr;
    ChestShowItemInHandAction* claim = nullptr;
    Chest* finalChest = nullptr;
    Quorvane::Triggers::PlayerTrigger* startTrigger = nullptr;
    engine::GameObject* teleportPoint = nullptr;
    BossFight* fight = nullptr;
    std::vector<double> completedAt;
    std::vector<Load> loads;
    // Seconds stepped through Run. Calling engine.Step() directly would leave this behind the
    // engine and make the stamps in `completedAt` and `loads` wrong.
    double clock = 0.0;
};

TEST_F(BossFightTest, TheBossIsHiddenWithHisLogicOffUntilHisStandInLands)
{
    Build();
    EXPECT_FALSE(BossActive());
    EXPECT_FALSE(boss.character->IsLogicEnabled());
    EXPECT_FALSE(finalChest->CanBeOpened()) << "the chest waits for the boss's death";
    EXPECT_FALSE(fight->FightStarted());

    EnterStart();
    EXPECT_TRUE(fight->FightStarted());
    EXPECT_TRUE(cutsceneComponent->CutSceneStarted());
    Run(0.2);
    EXPECT_TRUE(fakeBoss->IsJumping());
    EXPECT_FALSE(BossActive());
    EXPECT_FALSE(boss.character->IsLogicEnabled());
    EXPECT_TRUE(fakeBoss->GetGameObject().ActiveSelf());

    Run(0.4);
    EXPECT_TRUE(BossActive());
    EXPECT_TRUE(boss.character->IsLogicEnabled());
    EXPECT_FALSE(fakeBoss->GetGameObject().ActiveSelf());
    const engine::Vector3 landed = fakeBoss->GetTransform().Position();
    // He was seated at z = 20, so he has covered the ten metres to the boss.
    EXPECT_NEAR(landed.z, 30.0f, 1e-3f) << "the stand-in lands on the boss's place";
    EXPECT_NEAR(landingPush->GetTransform().Position().z, 30.0f, 1e-3f) << "the shock wave is at the landing";
    EXPECT_TRUE(bossPushes->directions.empty()) << "the landing wave never moves the boss";
}

TEST_F(BossFightTest, TheStartTriggerStartsTheFightOnceOnly)
{
    Build({2.0f});
    EnterStart();
    Run(0.6);
    ASSERT_TRUE(BossActive());
    // The soldier wanders off and the hero walks through the trigger again.
    soldiers[0].character->GetTransform().SetPosition(engine::Vector3{50.0f, 0.0f, 0.0f});
    // At 50 m the soldier is well past the ten-metre limit, so a second start would raise his
    // teleport count from 0. Leaving first makes the next call a real new entry and not a repeat
    // of the first.
    ExitStart();
    EnterStart();
    Run(0.6);
    EXPECT_EQ(soldierMovements[0]->teleports, 0) << "a second entry teleports nobody";
    EXPECT_TRUE(BossActive());
    EXPECT_TRUE(boss.character->IsLogicEnabled()) << "the cut-scene does not run again";
    EXPECT_FALSE(fakeBoss->GetGameObject().ActiveSelf());
}

TEST_F(BossFightTest, SoldiersFartherThanTenMetresFromTheHeroAreTeleportedToThePoint)
{
    struct Case
    {
        float distance;
        bool teleported;
    };
    // The limit itself still counts as near: 10 stays and 10.01 is moved.
    const std::vector<Case> cases{{3.0f, false}, {10.0f, false}, {10.01f, true}, {25.0f, true}};
    std::vector<float> distances;
    for (const Case& c : cases)
        distances.push_back(c.distance);
    Build(distances);
    // No frame is run afterwards, so the teleports have to happen within the trigger call itself.
    EnterStart();
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].distance);
        EXPECT_EQ(soldierMovements[i]->teleports, cases[i].teleported ? 1 : 0);
        // The soldiers start at z = 0 and the teleport point has z = 15, so z shows a move; for
        // those left alone, x must still be their starting distance.
        const engine::Vector3 at = soldiers[i].character->GetTransform().Position();
        if (cases[i].teleported)
            EXPECT_NEAR(at.z, 15.0f, 1e-4f);
        else
            EXPECT_NEAR(at.x, cases[i].distance, 1e-4f);
    }
}

TEST_F(BossFightTest, TheHeroCannotSprintFromTheStartUntilTheBossDiesAndThenGetsBackWhatHeHad)
{
    // The case that starts with false is the telling one: simply allowing the sprint at the boss's
    // death would pass the first round and fail this one. Each round builds a new set of objects
    // in the same scene, and the member pointers then refer to the newest set.
    for (bool before : {true, false})
    {
        SCOPED_TRACE(before);
        Build({2.0f}, before);
        StartAndLand();
        EXPECT_FALSE(heroMovement->canSprint);
        // No frame runs between the death and the checks, so the sprint permission and the chest
        // have to change within the kill itself.
        boss.character->Health().Kill();
        EXPECT_EQ(heroMovement->canSprint, before);
        EXPECT_TRUE(finalChest->CanBeOpened());
        // Build appends to the soldier lists, so without this the second round would find the
        // first round's men at index 0.
        soldiers.clear();
        soldierMovements.clear();
        completedAt.clear();
    }
}

TEST_F(BossFightTest, TheDeathPushKnocksEveryoneNearAwayButNeverTheBoss)
{
    Build();
    StartAndLand();
    // The bystander also stands within reach of the landing wave, so his record is emptied to make
    // the counts below those of the death pushes alone.
    bystander->directions.clear();
    bystander->powers.clear();
    boss.character->Health().Kill();
    ASSERT_EQ(bystander->directions.size(), 1u) << "pushed at once";
    // From (0, 0, 30) to (3, 0, 30) the offset is (3, 0, 0); the recorded direction is that offset
    // at length 1, so the power is separate from the distance.
    EXPECT_NEAR(bystander->directions[0].x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bystander->directions[0].y, 0.0f);
    EXPECT_FLOAT_EQ(bystander->powers[0], 20.0f);
    EXPECT_FALSE(deadCollider->ActiveSelf());

    // 0.5 s is past the 0.4 s delay, so both the second push and the blocker are due. The blocker
    // was off right after the death.
    Run(0.5);
    EXPECT_TRUE(deadCollider->ActiveSelf()) << "the blocker takes the body's place 0.4 s on";
    EXPECT_NEAR(deadCollider->GetTransform().Position().z, 31.0f, 1e-3f);
    EXPECT_EQ(bystander->directions.size(), 2u) << "and pushes again";
    EXPECT_TRUE(bossPushes->directions.empty()) << "the boss is never pushed";
}

TEST_F(BossFightTest, TheDeathImpactsPlayAtTheirOwnDelays)
{
    Quorvane::Core::Sounds::SoundData firstThud;
    Quorvane::Core::Sounds::SoundData lastThud;
    Build();
    BossDeathCutscene::DeathImpact first;
    first.DelayBeforePlay = 0.1f;
    first.Sound.Reset(&firstThud);
    BossDeathCutscene::DeathImpact last;
    last.DelayBeforePlay = 1.0f;
    last.Sound.Reset(&lastThud);
    // Written after the death scene's Initialize, so this test also depends on the impacts being
    // read when the boss dies and not copied earlier.
    SetField(*death, "_firstDeathImpact", first);
    SetField(*death, "_lastDeathImpact", last);
    StartAndLand();
    sounds->played.clear();
    boss.character->Health().Kill();
    // Sounds are told apart by address, so two SoundData objects with equal contents still count
    // separately.
    auto count = [this](const Quorvane::Core::Sounds::SoundData& sound)
    { return std::count(sounds->played.begin(), sounds->played.end(), &sound); };
    // The three runs stop at about 0.06, 0.16 and 1.06 s after the death: before both delays,
    // between 0.1 and 1.0, and after both. The last counts also show that the first thud is not
    // played again.
    Run(0.06);
    EXPECT_EQ(count(firstThud), 0);
    Run(0.1);
    EXPECT_EQ(count(firstThud), 1);
    EXPECT_EQ(count(lastThud), 0);
    Run(0.9);
    EXPECT_EQ(count(firstThud), 1);
    EXPECT_EQ(count(lastThud), 1);
}

TEST_F(BossFightTest, ClaimingTheRewardCompletesTheFightAtOnceAndLoadsTheReturnSceneThreeSecondsLater)
{
    Build();
    StartAndLand();
    boss.character->Health().Kill();
    Run(0.1);
    Enter(*hero);
    Run(3.1);
    ASSERT_TRUE(finalChest->IsOpened());
    // The cheer is already playing although nothing has been claimed yet, so it follows from the
    // opened chest and not from the claim.
    EXPECT_EQ(soldiers[0].animator->LastUpper(), AnimationsCharacter::RewardFull) << "the squad cheers";
    Run(2.0);
    // Opening the chest does not complete the fight, even after two more seconds.
    ASSERT_TRUE(completedAt.empty());
    std::vector<double> claimedAt;
    claim->PlayerClaimedResource.Subscribe([&](Quorvane::Core::Raids::StaticRaidData*, Player&)
                                           { claimedAt.push_back(clock); });
    rewardScreen->Claim(1);
    // The claim may be raised some frames after the button, so its real time is taken from the
    // event and the later waits are measured from that.
    Run(1.2);
    ASSERT_EQ(claimedAt.size(), 1u);
    ASSERT_EQ(completedAt.size(), 1u) << "the claim completes the fight";
    // Both stamps come from the same clock, which stands still during a step, so equal values mean
    // the same frame.
    EXPECT_NEAR(completedAt[0], claimedAt[0], 1e-6) << "at once";
    EXPECT_TRUE(loads.empty());
    // Runs up to 2.9 s after the claim, wherever the clock is now. With a claim at 10.0 and the
    // clock at 11.2 this is 10.0 + 2.9 - 11.2 = 1.7 s; the 0.2 s below then cross the 3 s mark.
    Run(claimedAt[0] + 2.9 - clock);
    EXPECT_TRUE(loads.empty()) << "no load before 3 s";
    Run(0.2);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].scene, "MainCity");
    EXPECT_EQ(completedAt.size(), 1u);
    EXPECT_EQ(soldiers[0].animator->LastUpper(), AnimationsCharacter::Idle) << "cheering stops after 4 s";
}

TEST_F(BossFightTest, TheArenaSwitchesOnlyOnceTheWholeSquadIsInside)
{
    Build({2.0f});
    // Build never sets the state of the wall or the passage, so the wall is off because the zone
    // switched it off while the fight was being set up.
    EXPECT_FALSE(wallOfFire->ActiveSelf()) << "set apart at the start, before the squad came";
    EXPECT_TRUE(openPassage->ActiveSelf());
    auto enter = [this](Character& character)
    { arenaTrigger_->OnTriggerEnter(*character.GetGameObject().GetComponent<engine::Collider>()); };
    enter(*hero);
    EXPECT_FALSE(wallOfFire->ActiveSelf()) << "the soldier is still outside";
    // With one soldier built, the hero and this man are the whole squad, so his entry is the one
    // that completes it.
    enter(*soldiers.back().character);
    EXPECT_TRUE(wallOfFire->ActiveSelf());
    EXPECT_FALSE(openPassage->ActiveSelf());
}

TEST_F(BossFightTest, TheStandInWearsTheBossesActiveMeshesOnTheMatchingParts)
{
    using Quorvane::Characters::Visual::CharacterBossVisual;
    // Build is not used here, so the render components are registered by hand before the first
    // MeshRenderer is added.
    engine::RegisterRenderComponents(engine->Components());
    boss = MakeFighter("Boss", *red, 0.0f, 30.0f);
    engine::GameObject& visualObject = Scene().CreateGameObject("Visual", &boss.character->GetTransform());
    auto& visual = visualObject.AddComponent<CharacterBossVisual>();
    engine::GameObject& head = Scene().CreateGameObject("Head", &visualObject.GetTransform());
    engine::GameObject& tail = Scene().CreateGameObject("Tail", &visualObject.GetTransform());
    engine::GameObject& helmet = Scene().CreateGameObject("Helmet", &head.GetTransform());
    helmet.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 0.5f, 0.0f});
    engine::GameObject& hidden = Scene().CreateGameObject("Hidden", &head.GetTransform());
    engine::GameObject& spike = Scene().CreateGameObject("Spike", &tail.GetTransform());
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (engine::GameObject* part : {&helmet, &hidden, &spike})
        renderers.emplace_back(part->AddComponent<engine::MeshRenderer>());
    hidden.SetActive(false);
    SetField(visual, "_renderers", renderers);
    SetField(*boss.character, "_characterVisual", engine::Ref<Quorvane::Characters::Visual::CharacterVisual>(visual));

    engine::GameObject& fakeObject = Scene().CreateGameObject("FakeBoss");
    engine::GameObject& body = Scene().CreateGameObject("Body", &fakeObject.GetTransform());
    // This head lies under a body, while the boss's lies directly under his visual, so parts have
    // to be matched by name and not by their path.
    engine::GameObject& fakeHead = Scene().CreateGameObject("Head", &body.GetTransform());
    auto& stand = fakeObject.AddComponent<FakeBoss>();
    stand.Construct(*boss.character);
    stand.Initialize();

    std::vector<engine::MeshRenderer*> worn;
    fakeObject.GetComponentsInChildren(worn, true);
    ASSERT_EQ(worn.size(), 1u) << "the hidden mesh and the one with no matching part are left out";
    EXPECT_EQ(worn[0]->GetTransform().Parent(), &fakeHead.GetTransform());
    // The helmet's local offset of 0.5 is kept, so it sits on the new head as it did on the
    // boss's.
    EXPECT_NEAR(worn[0]->GetTransform().LocalPosition().y, 0.5f, 1e-6f) << "in its place on the part";
    EXPECT_NE(stand.GetDialogPlayer(), nullptr);
}

TEST_F(BossFightTest, ACoordinatorWithNoArenaStaysInertAndOneMissingAPieceIsAConfigurationError)
{
    hero = &MakeHero();
    auto& bare = Scene().CreateGameObject("Bare").AddComponent<BossFight>();
    // None of the arena's fields is set, which counts as a raid without a boss fight: Construct
    // and Initialize both pass and do nothing that needs the absent pieces.
    bare.Construct(*hero, nullptr, changer, nullptr, nullptr, nullptr, engine::Ref(returnScene));
    EXPECT_NO_THROW(bare.Initialize());
    EXPECT_TRUE(bare.IsInitialized());

    boss = MakeFighter("Boss", *red, 0.0f, 30.0f);
    auto& partial = Scene().CreateGameObject("Partial").AddComponent<BossFight>();
    // One piece is enough to turn the empty coordinator into an incomplete one. The error comes
    // from Construct, so a half-configured fight never gets as far as Initialize.
    SetField(partial, "_boss", engine::Ref<Character>(*boss.character));
    EXPECT_THROW(partial.Construct(*hero, nullptr, changer, nullptr, nullptr, nullptr, engine::Ref(returnScene)),
                 std::logic_error);
}

} // namespace
} // namespace QuorvaneTests
