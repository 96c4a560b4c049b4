// The squad sandbox as the game loads it from content, over a store that outlives the engine: a level-0
// candidate stands with his hire zone and the first load seeds 5 Wood and 4 Stone; the hero hires him for 3 Wood
// (the hire's cut-scene takes the input and the camera and gives them back), steps out and in again and upgrades
// him for 2 Stone to "melee_2b" on the upgrade screen with its preview; the gate spawns the roster into the
// hero's squad, which follows him; a restart finds the paid levels, the soldier at his spot and a new candidate.
//
// Sections: the fixture; the whole road; quitting mid-hire and mid-upgrade; nodes without variants; zones per
// record and spawn points; the preview.
#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/boot/Sandbox/SquadSandboxCandidateMaker.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/States/HideWeaponState.h"
#include "game/combat/Combat/States/IdleWeaponState.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierUpgradePreview.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/CameraGhostTarget.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"
#include "game/ui/WorldWidgets/HireWarriorDisplay.h"
#include "game/ui/WorldWidgets/WarriorStatsDisplay.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
using Quorvane::Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder;
using Quorvane::Combat::PlayerSquad::SoldierUpgradeZone;
using Quorvane::Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
using Quorvane::Combat::PlayerSquad::SquadMemberData;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;

// Scene paths, starting at the root canvas, of the controls the tests click. Renaming or moving
// one of these objects in the scene breaks the tests that click it.
constexpr const char* HireButton = "MainCanvas/FloatingWindows/Hire/Window/HireButton";
constexpr const char* AcceptButton = "MainCanvas/FloatingWindows/Stats/Window/AcceptButton";
constexpr const char* ChooseButton = "MainCanvas/SoldierUpgrade/Screen/Skills/Next";
constexpr const char* ApplyButton = "MainCanvas/SoldierUpgrade/Screen/Apply";
// A prefix that ends in a space: the card's zero-based index is appended, so card 1 is "Card 1".
// In these tests card 0 leads to melee_2a and card 1 to melee_2b.
constexpr const char* CardPath = "MainCanvas/SoldierUpgrade/Screen/Variants/Cards/Card ";

// The saved roster with one member, as the store must hold it.
std::string OneMember(int level, const std::string& node)
{
    // Compared as a whole string, so field order and number format count too. OneMember(2,
    // "melee_2b") differs from the level-1 text just in "_level":2 and "_data":"melee_2b"; the
    // recorded health stays 100 even though the upgraded character's full health is 200.
    return R"({"AllSquadMembers":[{"_name":"Bran","_optionalUniqueKey":"","_uniqueID":0,"_level":)" +
           std::to_string(level) + R"(,"_data":")" + node +
           R"(","_head":"head_a","_gainedXP":0,"_health":100}],"PlayerData":{"_name":"","_optionalUniqueKey":"",)"
           R"("_uniqueID":0,"_level":0,"_data":"","_head":"","_gainedXP":0,"_health":0}})";
}

// The helpers find their objects anew on each call, because Restart() loads the scene again. A
// reference taken before a restart belongs to the old scene and must not be used after it.
class SquadSandboxTest : public QuorvaneTests::StoredGameFixture
{
protected:
    SquadSandboxTest() : StoredGameFixture("SquadSandbox") {}

    SquadChillUpgradeZoneCreator& Zones() { return On<SquadChillUpgradeZoneCreator>("SquadZones"); }
    Quorvane::Boot::SquadSandboxCandidateMaker& Maker()
    {
        return On<Quorvane::Boot::SquadSandboxCandidateMaker>("Candidate");
    }
    // The roster comes from the zone creator, so the tests change the same data the zones read.
    GlobalPlayerSquadData& Roster() { return *Zones().GlobalPlayerSquadData(); }
    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    Quorvane::UI::MainCanvas& Canvas() { return On<Quorvane::UI::MainCanvas>("MainCanvas"); }
    Quorvane::UI::SoldierUpgradeSelectionUI& Screen() { return *Canvas().SoldierUpgradeUI(); }
    bool HireShown() { return Canvas().FloatingWindows()->HireDisplay()->IsShown(); }
    bool StatsShown() { return Canvas().FloatingWindows()->WarriorStatsDisplayWindow()->IsShown(); }
    // Follows the maker's current candidate zone. After a restart that is the new candidate and no
    // longer the soldier hired before, who has to be fetched from CreatedSoldiers().
    PlayerSquadCharacterMemberDataHolder& Candidate() { return *Maker().CandidateZone()->PlayerSquadCharacterMember(); }
    Quorvane::Characters::Character& Soldier() { return *Candidate().Character(); }
    Quorvane::CameraStuff::CameraController& Camera()
    {
        return On<Quorvane::CameraStuff::CameraController>("CameraRig");
    }
    // The rig's ghost target, which the follow camera follows; the rig lets it go to the scene root at its start.
    Quorvane::CameraStuff::CameraGhostTarget& Ghost()
    {
        engine::GameObject* rig = (*t)->Scenes().ActiveScene()->FindRoot("CameraRig");
        auto* ghost = rig ? rig->GetComponentInChildren<Quorvane::CameraStuff::CameraGhostTarget>(true) : nullptr;
        // Once the ghost has been let go, the search under the rig finds nothing and the lookup
        // among the scene's roots takes over, so the helper works before and after the rig's
        // start.
        if (!ghost)
            ghost = (*t)->Scenes()
                        .ActiveScene()
                        ->FindRoot("Ghost")
                        ->GetComponent<Quorvane::CameraStuff::CameraGhostTarget>();
        return *ghost;
    }
    Quorvane::Characters::IPlayerInput& Input()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::Characters::IPlayerInput>();
    }

    int Stored(const char* kind)
    {
        // The kind is an asset path such as "economy/Wood"; the loaded asset is the key by which
        // the storage counts.
        auto type = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>(kind);
        return On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*type);
    }

    std::string SavedRoster()
    {
        auto* saves = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>();
        return saves->GlobalScope().GetString("player_squad_data", "<none>");
    }

    // Built afresh for the engine that runs now. A driver kept in a local variable may serve
    // several clicks, but not across Restart().
    engine::UiDriver Ui() { return engine::UiDriver(*(*t).operator->(), t->FrameTime()); }

    // The hero stands at once where a zone's soldier is `distance` in front of him.
    void StepTo(const engine::Vector3& soldier, float distance)
    {
        // The hero lands on the soldier's negative z side, facing him: for a soldier at z = 5 and
        // a distance of 1.1 he stands at z = 3.9.
        Hero().Movement()->TeleportTo(soldier + engine::Vector3{0.0f, 0.0f, -distance}, {0.0f, 0.0f, 1.0f});
        // The teleport alone opens or closes nothing; the zone needs some frames to notice the
        // hero and the window to react.
        t->StepSeconds(0.3);
    }
    // At 1.1 m the hero is inside the zone, at the 4 m of the next helper outside it. Windows
    // react to entering and leaving, so tests switch between the two.
    void EnterCandidateZone() { StepTo(Soldier().Position(), 1.1f); }
    void LeaveCandidateZone() { StepTo(Soldier().Position(), 4.0f); }

    bool WearsLookOf(const Quorvane::Characters::Character& soldier, const std::string& node)
    {
        // Compares the identity of the look's data, not its contents. An unknown node or another
        // kind of visual gives false, so it shows as a failed expectation and not as a crash.
        const SquadSoldierProgressData* data = Roster().SquadProgressionData()->GetSoldierProgressData(node);
        auto* visual = dynamic_cast<Quorvane::Characters::Visual::CharacterWorkerVisual*>(soldier.Visual());
        return data && visual && visual->VisualMeshData() == data->CharacterData();
    }

    const Quorvane::Combat::Weapons::WeaponStaticData* WeaponOf(const Quorvane::Characters::Character& soldier)
    {
        // Null stands for no combat part as well as for empty hands.
        const Quorvane::Combat::CharacterCombat* combat = soldier.Combat();
        const Quorvane::Combat::Weapons::WeaponInstrument* weapon = combat ? combat->HandWeapon() : nullptr;
        return weapon ? weapon->WeaponData() : nullptr;
    }

    // Hires the candidate through his window; returns once the click went through.
    void Hire()
    {
        EnterCandidateZone();
        // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(HireShown());
        Ui().Click(HireButton);
    }

    // Opens the upgrade of the hired candidate and picks the card.
    void PickUpgrade(int card)
    {
        // After a hire the hero still stands in the zone, and the stats window opens on entering,
        // so he has to step out first.
        LeaveCandidateZone();
        EnterCandidateZone();
        ASSERT_TRUE(StatsShown());
        auto ui = Ui();
        // The clicks have to come in this order: accepting opens the screen, the next button turns
        // to the variants page, and the cards can be picked there. Nothing is paid until the apply
        // button, which is left to the caller.
        ui.Click(AcceptButton);
        ASSERT_TRUE(Screen().IsOpened());
        ui.Click(ChooseButton);
        ASSERT_TRUE(Screen().VariantsPageShown());
        ui.Click(CardPath + std::to_string(card));
        ASSERT_EQ(Screen().SelectedVariant(), card);
    }
};

// One run through the whole road, each part building on the state the one before left: stocks,
// saved roster, wearing and camera. Steps moved or shortened here shift the time windows of the
// checks after them.
TEST_F(SquadSandboxTest, TheCandidateIsHiredUpgradedSpawnedIntoTheSquadAndFoundAgainAfterARestart)
{
    Start();
    ExpectQuiet("the first load");
    EXPECT_EQ(Maker().Candidate()->UniqueID(), 0);
    // The candidate has already used up id 0 although he is not in the roster yet, so the next
    // record gets 1.
    EXPECT_EQ(Roster().NextUniqueId(), 1);
    EXPECT_TRUE(Roster().AllSquadMembers().empty());
    EXPECT_EQ(Stored("economy/Wood"), 5);
    EXPECT_EQ(Stored("economy/Stone"), 4);
    EXPECT_TRUE(WearsLookOf(Soldier(), "melee_recruit"));

    // The hire: 3 Wood, the hero blocked, the camera close on the soldier.
    const float defaultFov = Camera().GlobalFieldOfViewData().DefaultFOV()->FOV();
    const float closeFov = Camera().GlobalFieldOfViewData().CutSceneCloseFOV()->FOV();
    ASSERT_NO_FATAL_FAILURE(Hire());
    EXPECT_FALSE(HireShown());
    // The price goes at the click, 5 - 3 = 2, before any of the cut-scene has played.
    EXPECT_EQ(Stored("economy/Wood"), 2);
    EXPECT_FALSE(Input().InputIsEnabled());
    EXPECT_EQ(Ghost().MoveTarget(), Soldier().Movement());
    int hireCompleted = 0;
    // Counts the calls, so a completion raised twice would fail as well as one that never came.
    Zones().SoldierHireCompleted.Subscribe([&](SoldierUpgradeZone&) { ++hireCompleted; });
    // The look is to change about a second after the click: at 0.8 s the recruit is still
    // expected, at 1.1 s the new soldier. By 2.4 s the cut-scene must have ended.
    t->StepSeconds(0.8);
    EXPECT_NEAR(Camera().FovChanger().CurrentFov(), closeFov, 0.5f);
    EXPECT_TRUE(WearsLookOf(Soldier(), "melee_recruit")) << "the look changes at the upgrade moment";
    t->StepSeconds(0.3);
    EXPECT_TRUE(WearsLookOf(Soldier(), "melee_1"));
    EXPECT_EQ(WeaponOf(Soldier())->UniqueName(), "sword");
    EXPECT_EQ(hireCompleted, 0);
    t->StepSeconds(1.3);
    EXPECT_EQ(hireCompleted, 1);
    EXPECT_TRUE(Input().InputIsEnabled());
    EXPECT_EQ(Ghost().MoveTarget(), Hero().Movement());
    // The camera needs this extra time to widen back; input and follow target were already
    // returned when the cut-scene ended.
    t->StepSeconds(1.5);
    EXPECT_NEAR(Camera().FovChanger().CurrentFov(), defaultFov, 0.5f);
    // The hire's reward poses end by themselves, so the sheathing that follows them runs to its end too.
    EXPECT_EQ(Soldier().Combat()->CurrentState(),
              static_cast<Quorvane::Combat::CombatBaseState*>(&Soldier().Combat()->IdleState()))
        << "sheathed after the hire";
    EXPECT_TRUE(Soldier().Combat()->SwordHoldPoint()->IsStored(*Soldier().Combat()->HandWeapon()));
    // Hiring counts as a level: the level-0 recruit is stored as level 1 on the melee_1 node.
    EXPECT_EQ(SavedRoster(), OneMember(1, "melee_1"));

    // The upgrade: 2 Stone on apply; look, health and weapon a second later.
    ASSERT_NO_FATAL_FAILURE(PickUpgrade(1));
    // Holding this reference is fine until the restart, since the preview is hidden after the
    // upgrade and not destroyed.
    Quorvane::Combat::PlayerSquad::SoldierUpgradePreview& preview = *Zones().UpgradePreview();
    EXPECT_TRUE(preview.GetGameObject().ActiveSelf());
    const auto* upgraded = Ui().Find("MainCanvas/SoldierUpgrade/Screen/Upgraded").GetComponent<engine::Text>();
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->GetText(), "Bran is now level 2!") << "the name and the message apart";
    const auto* picture = Ui().Find("MainCanvas/SoldierUpgrade/Screen/Preview").GetComponent<engine::RawImage>();
    ASSERT_NE(picture, nullptr);
    // The screen shows no copy: its picture uses the texture the preview's camera draws into.
    EXPECT_EQ(picture->GetTexture(), preview.RenderTexture());
    ASSERT_NE(preview.RenderTexture(), nullptr);
    EXPECT_EQ(preview.RenderTexture()->Width(), 256);
    ASSERT_NE(preview.CurrentWeapon(), nullptr);
    // The picked variant's body, under the member's own head.
    const auto bearded = engine::AssetDatabase::Current().Load<Quorvane::Characters::Visual::CharacterData>(
        "combat/squad/looks/BeardedHead");
    EXPECT_EQ(preview.HeadRenderer()->SharedMaterial(), bearded->HeadMeshData().Material.Get());
    EXPECT_EQ(preview.BodyRenderer()->SharedMaterial(), Roster()
                                                            .SquadProgressionData()
                                                            ->GetSoldierProgressData("melee_2b")
                                                            ->CharacterData()
                                                            ->BodyMeshData()
                                                            .Material.Get());
    // Remembered now because the preview gives the weapon up when it closes, and the test then
    // checks that this very object was put away.
    Quorvane::Combat::Weapons::WeaponInstrument* previewWeapon = preview.CurrentWeapon();
    int upgradeCompleted = 0;
    Zones().UpgradeCompleted.Subscribe([&](PlayerSquadCharacterMemberDataHolder&) { ++upgradeCompleted; });
    Ui().Click(ApplyButton);
    // Payment and save both happen at the click, 4 - 2 = 2, while the look follows later. A quit
    // in between therefore keeps what was paid for.
    EXPECT_EQ(Stored("economy/Stone"), 2);
    EXPECT_EQ(SavedRoster(), OneMember(2, "melee_2b"));
    // Again the steps surround the moment at one second: 0.8 s still shows the old look, 1.2 s the
    // new one. The 1.3 s after that reach 2.5 s, past the routine's end at 2.3 s.
    t->StepSeconds(0.8);
    EXPECT_TRUE(WearsLookOf(Soldier(), "melee_1"));
    t->StepSeconds(0.4);
    EXPECT_TRUE(WearsLookOf(Soldier(), "melee_2b"));
    EXPECT_EQ(Soldier().Health().FullHealth(), 200);
    EXPECT_EQ(WeaponOf(Soldier())->UniqueName(), "squad_great_sword");
    t->StepSeconds(1.3);
    EXPECT_EQ(upgradeCompleted, 1);
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_FALSE(preview.GetGameObject().ActiveSelf());
    EXPECT_EQ(preview.CurrentWeapon(), nullptr);
    EXPECT_FALSE(previewWeapon->GetGameObject().ActiveSelf()) << "the preview's weapon is back in its pool";
    // The holder in the zone must move on to the new node as well, not just the saved record.
    EXPECT_EQ(Candidate().ProgressData()->UniqueName(), "melee_2b");

    // The gate: a squad copy beside the hero that follows a 10 m walk.
    auto& squad = *On<Quorvane::Combat::PlayerSquad::PlayerSquadCreator>("Combat").MainPlayerSquad();
    const engine::Vector3 gate = (*t)->Scenes().ActiveScene()->FindRoot("Gate")->GetTransform().Position();
    // He starts 1.5 m before the gate, facing it, so walking forward takes him through it.
    Hero().Movement()->TeleportTo(gate + engine::Vector3{0.0f, 0.0f, -1.5f}, {0.0f, 0.0f, 1.0f});
    t->StepSeconds(0.2);
    // Drives the keyboard and not the movement directly, so the walk also proves that the input
    // given back after the cut-scenes works.
    auto& keys = *(*t)->FindModule<engine::InputSystem>()->Driver();
    keys.KeyDown(engine::KeyCode::W);
    const float startZ = Hero().Position().z;
    // The frame limit keeps a hero who is stuck from hanging the test; the distance check further
    // down then reports him.
    for (int frame = 0; frame < 2000 && Hero().Position().z < startZ + 10.0f; ++frame)
        t->Step();
    keys.KeyUp(engine::KeyCode::W);
    ASSERT_EQ(squad.OnlySoldiersCount(), 1) << t->DumpLogs();
    // Time for the follower to catch up once the hero has stopped.
    t->StepSeconds(4.0);
    Quorvane::Characters::Character* follower = squad.Soldiers().front()->FightingCharacter();
    ASSERT_NE(follower, nullptr);
    EXPECT_NE(follower, &Soldier()) << "the squad has its own copy of him";
    EXPECT_TRUE(WearsLookOf(*follower, "melee_2b"));
    // The soldier's place in the squad, 2 m beside the hero along x.
    const engine::Vector3 place = Hero().Position() + engine::Vector3{2.0f, 0.0f, 0.0f};
    // The follow state moves a soldier again once his goal is 5 m off his place, to a point within 0.5 of it.
    EXPECT_LT(glm::distance(follower->Position(), place), 5.0f + 0.75f);
    EXPECT_GT(Hero().Position().z, startZ + 9.9f);

    // A restart: the member at spot 0 as melee_2b, a new candidate of id 1.
    Restart();
    EXPECT_EQ(Maker().Candidate()->UniqueID(), 1);
    // The roster's member comes first and the candidate after him, so front() below is the hired
    // soldier.
    ASSERT_EQ(Zones().CreatedSoldiers().size(), 2u);
    PlayerSquadCharacterMemberDataHolder& member = *Zones().CreatedSoldiers().front()->PlayerSquadCharacterMember();
    EXPECT_EQ(member.MemberData()->UniqueID(), 0);
    EXPECT_EQ(member.ProgressData()->UniqueName(), "melee_2b");
    EXPECT_TRUE(WearsLookOf(*member.Character(), "melee_2b"));
    const engine::Vector3 spot =
        (*t)->Scenes().ActiveScene()->FindRoot("SquadZones")->GetTransform().Find("SoldierSpot0")->Position();
    const engine::Vector3 standing = member.Character()->Position();
    // Height is left out: the check is about where on the ground he stands.
    EXPECT_LT(glm::distance(engine::Vector2{standing.x, standing.z}, engine::Vector2{spot.x, spot.z}), 0.05f);
    // The starting stock is not given a second time: 2 Wood and 2 Stone are what the two payments
    // left.
    EXPECT_EQ(Stored("economy/Wood"), 2);
    EXPECT_EQ(Stored("economy/Stone"), 2);
}

// Checks the windows and the zone's events at the edge of each price: one unit short must be
// refused, the exact amount accepted.
TEST_F(SquadSandboxTest, TheWindowsFollowTheLevelTakeOnlyAPaidPriceAndTheZoneRaisesInOrder)
{
    Start();
    // One journal for three events, so the comparison checks their order as well as their number.
    std::vector<std::string> journal;
    SoldierUpgradeZone& zone = *Maker().CandidateZone();
    zone.SoldierHired.Subscribe([&](SoldierUpgradeZone&, bool hideWeapon)
                                { journal.push_back(hideWeapon ? "hired, weapon away" : "hired"); });
    zone.SoldierUpgraded.Subscribe([&](SoldierUpgradeZone&) { journal.push_back("upgraded"); });
    zone.SoldierHiredOrUpgraded.Subscribe([&](SoldierUpgradeZone&) { journal.push_back("hired or upgraded"); });
    auto& inventory = On<Quorvane::MetaStorages::MainMetaStorage>("Economy");
    auto wood = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>("economy/Wood");
    auto stone = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>("economy/Stone");
    Quorvane::MetaStorages::IMetaStorage* from = nullptr;

    // A candidate's window asks the roster's price; short of it a press takes nothing and hires nobody.
    for (int i = 0; i < 3; ++i)
        inventory.TryRemoveResource(*wood, from);
    // Two of the five Wood are left here, one short of the price of 3.
    EnterCandidateZone();
    ASSERT_TRUE(HireShown());
    EXPECT_FALSE(StatsShown());
    auto* hire = Canvas().FloatingWindows()->HireDisplay();
    // The window is tied to the zone's transform, so it can keep its place over the zone while the
    // camera moves.
    EXPECT_EQ(Canvas().FloatingWindows()->HireDisplayTarget(), &zone.GetTransform());
    // It stands on screen 2 m over the zone (the camera still settles: a few pixels).
    const engine::Vector3 over =
        engine::Camera::Main()->WorldToScreenPoint(zone.GetTransform().Position() + engine::Vector3{0.0f, 2.0f, 0.0f});
    const engine::Vector2 shown = Ui().ScreenCenter("MainCanvas/FloatingWindows/Hire/Window");
    EXPECT_LT(glm::distance(shown, engine::Vector2{over.x, over.y}), 8.0f);
    Ui().Click(HireButton);
    // The refusal count proves that the click reached the button. An unchanged stock alone would
    // also result from a missed click.
    EXPECT_EQ(hire->RefusedPresses(), 1);
    EXPECT_EQ(Stored("economy/Wood"), 2);
    EXPECT_TRUE(journal.empty());
    // Leaving closes it; back with the price, a press pays and hires.
    LeaveCandidateZone();
    EXPECT_FALSE(HireShown());
    // One more Wood makes exactly 3, so the paid hire must bring the stock to 0.
    inventory.TryAddResource(*wood, from);
    EnterCandidateZone();
    Ui().Click(HireButton);
    EXPECT_EQ(Stored("economy/Wood"), 0);
    // The specific event comes before the combined one, and the hire asks for the weapon to be put
    // away. Listeners may rely on this order.
    EXPECT_EQ(journal, (std::vector<std::string>{"hired, weapon away", "hired or upgraded"}));
    // Lets the hire's cut-scene finish, so that the soldier counts as hired and his stats window
    // can open on the next entry.
    t->StepSeconds(2.5);

    // A hired soldier's window is his stats; short of the Stone its accept runs nothing.
    journal.clear();
    for (int i = 0; i < 3; ++i)
        inventory.TryRemoveResource(*stone, from);
    // Of the four Stone one is left, one short of the upgrade's 2.
    LeaveCandidateZone();
    EnterCandidateZone();
    EXPECT_FALSE(HireShown());
    ASSERT_TRUE(StatsShown());
    EXPECT_EQ(Canvas().FloatingWindows()->WarriorStatsDisplayWindow()->LevelUpText(), "I need this to Level up 2!");
    Ui().Click(AcceptButton);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Screen().IsShown());
    // Now exactly 2. The refused press left the window open, so the second click needs no stepping
    // out and in.
    inventory.TryAddResource(*stone, from);
    Ui().Click(AcceptButton);
    EXPECT_EQ(journal, (std::vector<std::string>{"upgraded", "hired or upgraded"}));
    EXPECT_FALSE(StatsShown());
    EXPECT_TRUE(Screen().IsOpened());
    EXPECT_EQ(Stored("economy/Stone"), 2) << "the screen takes the price on apply, not the window";
}

// Both cut-scenes are cut off at half a second, before the moment when the look changes, to show
// that the saved level does not depend on the cut-scene reaching it.
TEST_F(SquadSandboxTest, AQuitDuringTheHireOrTheUpgradeKeepsThePaidLevel)
{
    Start();
    ASSERT_NO_FATAL_FAILURE(Hire());
    t->StepSeconds(0.5); // before the cut-scene's upgrade moment
    Restart();
    // An ASSERT, because front() on an empty roster would be undefined.
    ASSERT_EQ(Roster().AllSquadMembers().size(), 1u);
    EXPECT_EQ(Roster().AllSquadMembers().front()->Level(), 1);
    EXPECT_EQ(Roster().AllSquadMembers().front()->DataName(), "melee_1");
    EXPECT_EQ(Stored("economy/Wood"), 2);

    // The hired soldier now stands at spot 0; his upgrade is paid, then the game quits before the preview's moment.
    PlayerSquadCharacterMemberDataHolder& hired = *Zones().CreatedSoldiers().front()->PlayerSquadCharacterMember();
    StepTo(hired.Character()->Position(), 1.1f);
    ASSERT_TRUE(StatsShown());
    auto ui = Ui();
    ui.Click(AcceptButton);
    ui.Click(ChooseButton);
    // The prefix is a plain character pointer and so is the literal; one of them has to be a
    // std::string before they can be joined.
    ui.Click(std::string(CardPath) + "0");
    ui.Click(ApplyButton);
    t->StepSeconds(0.5);
    Restart();
    // Card 0 was picked, so the stored node is melee_2a. The restart read this record from the
    // store, with none of the old engine's state left to help.
    EXPECT_EQ(SavedRoster(), OneMember(2, "melee_2a"));
    EXPECT_EQ(Zones().CreatedSoldiers().front()->PlayerSquadCharacterMember()->ProgressData()->UniqueName(),
              "melee_2a");
    EXPECT_EQ(Stored("economy/Stone"), 2);
}

// Covers the end of the progression from both sides: a candidate who cannot be hired any further
// and a hired soldier who cannot be upgraded. Each must leave a message naming the node and take
// no resources.
TEST_F(SquadSandboxTest, ANodeWithoutVariantsOpensNoHireAndNoUpgradeAndTakesNothing)
{
    Start();
    // Loading may have logged something; the warning count below must cover this test's zones
    // alone.
    t->Logs().Clear();
    const SquadSoldierProgressData& final = *Roster().SquadProgressionData()->GetSoldierProgressData("melee_2a");
    const auto& head = *final.CharacterData();
    // A candidate on a final node.
    auto candidate = Roster().CreateOnlySquadMemberData("Odo", "", final, head);
    // Placed away from the scene's own candidate, so that the hero enters this zone and not that
    // one.
    SoldierUpgradeZone& zone = Zones().CreateSingleSquadMemberForUpgrade(candidate, {6.0f, 0.0f, -2.0f}, {});
    StepTo(zone.PlayerSquadCharacterMember()->Character()->Position(), 1.1f);
    EXPECT_FALSE(HireShown());
    EXPECT_EQ(Stored("economy/Wood"), 5);
    // Exactly one warning: entering the zone must not repeat it on every frame the hero stands
    // there.
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 1) << t->DumpLogs();
    EXPECT_NE(t->DumpLogs().find("'melee_2a'"), std::string::npos) << t->DumpLogs();
    // Cleared again, or the search at the end would find the candidate's message and pass without
    // the hired soldier's own.
    t->Logs().Clear();

    // A hired soldier on a final node: his stats window's accept opens no screen.
    auto hired = Roster().CreateOnlySquadMemberData("Ulf", "", final, head);
    // Raises the level while staying on the same node: the level is what makes him count as hired,
    // and the node still has nothing after it.
    hired->UpgradeToNextLevel(final);
    Roster().UpdateOrAddSquadMemberData(hired);
    SoldierUpgradeZone& hiredZone = Zones().CreateSingleSquadMemberForUpgrade(hired, {-7.0f, 0.0f, -2.0f}, {});
    StepTo(hiredZone.PlayerSquadCharacterMember()->Character()->Position(), 1.1f);
    ASSERT_TRUE(StatsShown());
    Ui().Click(AcceptButton);
    EXPECT_FALSE(Screen().IsShown());
    EXPECT_EQ(Stored("economy/Stone"), 4);
    // A refused upgrade must not leave him set as the soldier being upgraded, for later steps
    // would then act on him.
    EXPECT_EQ(Zones().CurrentSoldierToUpgrade(), nullptr);
    EXPECT_NE(t->DumpLogs().find("'melee_2a'"), std::string::npos) << t->DumpLogs();
}

// First the creator's matching of records to zones within one run, then what it rebuilds from the
// saved roster after a restart.
TEST_F(SquadSandboxTest, ZonesGoByRecordObjectAndTheSpawnPointsShowTheFirstMembers)
{
    Start();
    const SquadSoldierProgressData& node = *Roster().SquadProgressionData()->GetSoldierProgressData("melee_1");
    const auto& head = *node.CharacterData();
    // The same record twice moves its soldier; a copy of the record with the same id spawns another.
    SoldierUpgradeZone& first = Zones().CreateSingleSquadMemberForUpgrade(Maker().Candidate(), {4.0f, 0.0f, -6.0f}, {});
    // The same zone object comes back, so whoever holds the candidate's zone keeps a valid
    // reference when he is moved.
    EXPECT_EQ(&first, Maker().CandidateZone());
    const engine::Vector3 moved = Soldier().Position();
    EXPECT_LT(glm::distance(engine::Vector2{moved.x, moved.z}, engine::Vector2{4.0f, -6.0f}), 0.05f);
    // The copy has the same id and contents but is another object. Matching by id would return the
    // first zone here.
    auto copy = std::make_shared<SquadMemberData>(*Maker().Candidate());
    SoldierUpgradeZone& second = Zones().CreateSingleSquadMemberForUpgrade(copy, {-4.0f, 0.0f, -6.0f}, {});
    EXPECT_NE(&second, &first);
    SoldierUpgradeZone* found = nullptr;
    // The lookup hands the zone out through its second argument; finding the second zone and not
    // the first confirms that it also goes by the record object.
    ASSERT_TRUE(Zones().HasUpgradeZoneFor(copy, found));
    EXPECT_EQ(found, &second);

    // Three roster members over two spawn points: the first two stand there after a restart.
    for (const char* name : {"A", "B", "C"})
        Roster().AddNewSquadMember(name, "", node, head);
    // The two zones made by hand are not rebuilt as such; what stands afterwards comes from the
    // saved roster and the candidate maker.
    Restart();
    ASSERT_EQ(Roster().AllSquadMembers().size(), 3u);
    // Two spawn points plus the candidate make 3. C is still in the roster, as the count before
    // shows, but gets no zone.
    ASSERT_EQ(Zones().CreatedSoldiers().size(), 3u) << "two from the roster and the candidate";
    EXPECT_EQ(Zones().CreatedSoldiers()[0]->PlayerSquadCharacterMember()->MemberData()->Name(), "A");
    EXPECT_EQ(Zones().CreatedSoldiers()[1]->PlayerSquadCharacterMember()->MemberData()->Name(), "B");
    // Bran was never hired in this test, so he is not a roster member here but the candidate,
    // listed after the members.
    EXPECT_EQ(Zones().CreatedSoldiers()[2]->PlayerSquadCharacterMember()->MemberData()->Name(), "Bran");
}

} // namespace
