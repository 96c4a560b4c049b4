// The squad-member provider and the raids' caged warrior, over the squad sandbox's roster and hire zones.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/characters/Animation/CharacterAnimationLayer.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/SaveWarriorZone.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/HandStep.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using Quorvane::Characters::Character;
using Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
using Quorvane::Combat::PlayerSquad::SoldierUpgradeZone;
using Quorvane::Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
using Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;
using Quorvane::Combat::PlayerSquad::UniqueSquadMemberKey;
using Quorvane::Environment::Raid::SaveWarriorZone;
using Quorvane::Level::Cutscenes::CharacterProviderSquadMemberUpgradeZone;
using QuorvaneTests::SetField;

using QuorvaneTests::HandStep;

// Both suites below build on this fixture. The accessors form a chain from the scene's
// "SquadZones" object to its roster and on to one soldier's progress node. Each call looks the
// object up again and nothing is cached, so the tests call `Start()` before they use any of them.
class CagedWarriorTest : public QuorvaneTests::StoredGameFixture
{
protected:
    CagedWarriorTest() : StoredGameFixture("SquadSandbox") {}

    // `t` is dereferenced twice here: once for the holder, then through the engine's own arrow
    // operator.
    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    SquadChillUpgradeZoneCreator& Zones() { return On<SquadChillUpgradeZoneCreator>("SquadZones"); }
    GlobalPlayerSquadData& Roster() { return *Zones().GlobalPlayerSquadData(); }
    // "melee_1" has to exist in the sandbox's progression data, because the result is dereferenced
    // at once.
    SquadSoldierProgressData& Node() { return *Roster().SquadProgressionData()->GetSoldierProgressData("melee_1"); }

    // A provider on the sandbox's ground, away from the hero, so that no zone of it opens under him.
    CharacterProviderSquadMemberUpgradeZone& MakeProvider(const std::string& name, UniqueSquadMemberKey* key)
    {
        // The name serves twice: it finds the object in the scene and becomes the soldier's name.
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition({6.0f, 0.0f, -2.0f});
        auto& provider = object.AddComponent<CharacterProviderSquadMemberUpgradeZone>();
        provider.SetSoldierName(name);
        // The key goes in as a raw pointer, so whoever made it keeps it alive as long as the
        // provider may read it. Null means that the soldier has no key.
        provider.SetOptionalUniqueSoldierKey(key);
        // Node and head data are set before a test asks for the zone or the character, since the
        // soldier is made on that first request.
        provider.SetSoldierProgressData(&Node());
        provider.SetHeadData(Node().CharacterData());
        return provider;
    }

    // The text goes straight into the key's field. The caller must hold the returned pointer,
    // because providers and zones are given only `key.get()`.
    std::shared_ptr<UniqueSquadMemberKey> Key(const char* text)
    {
        auto key = std::make_shared<UniqueSquadMemberKey>();
        SetField(*key, "_uniqueSoldierKey", std::string(text));
        return key;
    }
};

TEST_F(CagedWarriorTest, AProviderMakesItsSoldierOnceAtItsPlaceAndTheZoneFirstAlsoMakesHim)
{
    Start();
    // The id and the roster size are read before the provider exists, so the checks below are
    // differences and don't depend on what the sandbox already holds.
    const int nextId = Roster().NextUniqueId();
    const std::size_t rosterSize = Roster().AllSquadMembers().size();
    CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Caged", nullptr);

    // The zone is asked for first on purpose: that request alone has to make the soldier, and
    // `GetCharacter()` must then return the same one.
    SoldierUpgradeZone& zone = provider.GetUpgradeZone();
    Character& soldier = provider.GetCharacter();
    EXPECT_EQ(&provider.GetCharacter(), &soldier);
    EXPECT_EQ(zone.PlayerSquadCharacterMember()->Character(), &soldier);
    EXPECT_EQ(&provider.GetSquadMemberDataHolder(), zone.PlayerSquadCharacterMember());
    EXPECT_EQ(provider.GetMemberData()->Name(), "Caged");
    // Four getters have run by now, but the counter has moved by one, so the later ones reused the
    // first one's soldier.
    EXPECT_EQ(Roster().NextUniqueId(), nextId + 1) << "one soldier, one id";
    EXPECT_EQ(Roster().AllSquadMembers().size(), rosterSize) << "not in the roster until hired";
    EXPECT_TRUE(zone.GetGameObject().ActiveSelf()) << "the zone is enabled by default";
    const engine::Vector3 at = soldier.GetTransform().Position();
    EXPECT_NEAR(at.x, 6.0f, 0.05f);
    EXPECT_NEAR(at.z, -2.0f, 0.05f);

    // Without a key every provider makes a record of its own.
    MakeProvider("Other", nullptr).GetCharacter();
    EXPECT_EQ(Roster().NextUniqueId(), nextId + 2);
}

TEST_F(CagedWarriorTest, AKeyTheRosterHoldsBringsThatMemberBackInsteadOfAFreshRecord)
{
    Start();
    // This member is in the roster under the text "caged_brand" before any provider asks for it.
    auto member = Roster().AddNewSquadMember("Brand", "caged_brand", Node(), *Node().CharacterData());
    // Read after the member is added, so that an id taken by the adding itself is not counted
    // against the provider.
    const int nextId = Roster().NextUniqueId();
    auto key = Key("caged_brand");
    CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("Nameless", key.get());
    // Set before the first request, which is when the zone is made. The test above shows the
    // default, an active zone.
    SetField(provider, "_enableUpgradeZone", false);

    provider.GetCharacter();
    EXPECT_EQ(provider.GetMemberData(), member);
    // The roster's name wins over "Nameless", the name that `MakeProvider` gave the provider.
    EXPECT_EQ(provider.GetMemberData()->Name(), "Brand");
    EXPECT_EQ(Roster().NextUniqueId(), nextId) << "no id used";
    EXPECT_FALSE(provider.GetUpgradeZone().GetGameObject().ActiveSelf());
}

// A caged warrior wired as a raid scene has him: his provider, cage step, closer-dialog trigger and dialogs.
class SaveWarriorZoneTest : public CagedWarriorTest
{
protected:
    SaveWarriorZone& MakeZone(bool stepActiveAtStart)
    {
        // Kept in the fixture, since the zone holds a plain reference to it for the rest of the
        // test.
        key = Key("caged_warrior");
        // The provider starts without a key. The zone carries the key and has to hand it over
        // before the soldier is made.
        CharacterProviderSquadMemberUpgradeZone& provider = MakeProvider("CageProvider", nullptr);
        step = &Scene().CreateGameObject("CageStep").AddComponent<HandStep>();
        // Marked before the zone exists, so the zone meets a step that is already active and gets
        // no later change to react to.
        if (stepActiveAtStart)
            step->MarkAsActive();
        trigger = &Scene().CreateGameObject("CloserTrigger").AddComponent<Quorvane::Triggers::PlayerTrigger>();
        bars = &Scene().CreateGameObject("CageBars");
        closer.SetPath("dialogs/closer");
        // This one second is the first part of the three-second wait checked in the hiring test.
        SetField(closer, "_waitTimeBeforeHide", 1.0f);
        auto& zone = Scene().CreateGameObject("Cage").AddComponent<SaveWarriorZone>();
        SetField(zone, "_uniqueSoldierKey", engine::Ref<UniqueSquadMemberKey>(key.get()));
        SetField(zone, "_characterProvider", engine::Ref(provider));
        SetField(zone, "_activateAfter", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(*step));
        SetField(zone, "_closerDialogTrigger", engine::Ref(*trigger));
        SetField(zone, "_objectsToDisable", std::vector<engine::Ref<engine::GameObject>>{engine::Ref(*bars)});
        SetField(zone, "_playerComeCloserDialog", engine::Ref<Quorvane::Dialogs::DialogData>(&closer));
        // Subscribed before the first frame. `hiredZone` stays null until the event fires, which
        // shows whether it came and with which zone.
        zone.WarriorHired.Subscribe([this](SoldierUpgradeZone& hired) { hiredZone = &hired; });
        // One frame lets the zone start with all its fields set; the warrior is there only after
        // it.
        t->Step();
        return zone;
    }

    // The warrior must exist, so the tests assert that first. Any custom animation on the
    // full-body layer counts, whichever it is, and a missing animator reads as not waving.
    bool Waving(const SaveWarriorZone& zone)
    {
        auto* animator = zone.Warrior()->GetCharacterAnimator();
        return animator && animator->InCustomAnimation(Quorvane::Characters::CharacterAnimationLayer::FullBody);
    }

    std::shared_ptr<UniqueSquadMemberKey> key;
    // The pointers below refer to scene objects and are null until `MakeZone` fills them.
    HandStep* step = nullptr;
    Quorvane::Triggers::PlayerTrigger* trigger = nullptr;
    engine::GameObject* bars = nullptr;
    Quorvane::Dialogs::DialogData closer;
    SoldierUpgradeZone* hiredZone = nullptr;
};

TEST_F(SaveWarriorZoneTest, AWarriorWhoseStepIsActiveAtStartCallsOutAtOnceCagedWithHisLogicOff)
{
    Start();
    SaveWarriorZone& zone = MakeZone(true);
    // An assertion, not an expectation, because the next lines dereference the warrior.
    ASSERT_NE(zone.Warrior(), nullptr) << t->DumpLogs();
    EXPECT_FALSE(zone.Warrior()->IsLogicEnabled());
    EXPECT_TRUE(Waving(zone));
    EXPECT_EQ(zone.UniqueSoldierKey(), key.get());
    EXPECT_EQ(On<CharacterProviderSquadMemberUpgradeZone>("CageProvider").GetMemberData()->OptionalUniqueKey(),
              "caged_warrior")
        << "the provider makes him with the zone's key";
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf()) << "the closer-dialog trigger waits for the cage to open";
}

TEST_F(SaveWarriorZoneTest, AWarriorCallsOutWhenHisStepBecomesActiveThenIsFreedComesCloseAndIsHired)
{
    Start();
    SaveWarriorZone& zone = MakeZone(false);
    ASSERT_NE(zone.Warrior(), nullptr) << t->DumpLogs();
    EXPECT_FALSE(Waving(zone)) << "silent before his step";
    // No frame is stepped between this call and the check, so the warrior must react inside the
    // step's own notification. The same holds for `CompleteTarget()` below.
    step->MarkAsActive();
    EXPECT_TRUE(Waving(zone));

    step->CompleteTarget();
    EXPECT_TRUE(zone.Warrior()->IsLogicEnabled());
    EXPECT_TRUE(trigger->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bars->ActiveSelf());

    SoldierUpgradeZone& hireZone = On<CharacterProviderSquadMemberUpgradeZone>("CageProvider").GetUpgradeZone();
    // The zone is enabled by default, so it is switched off here. Its later activation can then
    // come only from the dialog's sequence.
    hireZone.DisableZone();
    // The event is raised by hand with the hero as its argument, so he need not walk to the
    // trigger.
    trigger->FirstItemEntered().Raise(On<Quorvane::Characters::Player>("Hero"));
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    // The come-closer dialog's 1 s and the 2 s more before the hire zone shows.
    t->StepSeconds(2.8);
    // 2.8 s have passed, just short of 1 + 2 = 3 s. The next 0.4 s bring the total to 3.2 s, just
    // past it, so the delay is pinned from both sides.
    EXPECT_FALSE(hireZone.GetGameObject().ActiveSelf());
    t->StepSeconds(0.4);
    EXPECT_TRUE(hireZone.GetGameObject().ActiveSelf());

    auto* squad = On<Quorvane::Combat::PlayerSquad::PlayerSquadCreator>("Combat").MainPlayerSquad();
    ASSERT_NE(squad, nullptr);
    const int before = squad->OnlySoldiersCount();
    // Raising the zone's event stands in for a purchase, so the test needs no price or currency.
    hireZone.SoldierHiredOrUpgraded.Raise(hireZone);
    EXPECT_EQ(hiredZone, &hireZone);
    EXPECT_FALSE(hireZone.GetGameObject().ActiveSelf());
    EXPECT_EQ(squad->OnlySoldiersCount(), before + 1) << "he joins the hero's squad at once";
}

} // namespace
