/*
 * Pins down the events of a trigger that keeps a list of the objects inside it: which ones are
 * raised, in what order and for which object. The journal writes each event down as its name plus
 * the object's name, so whole sequences can be compared. An object leaves through Exit, when its
 * own logic is switched off, or when the trigger empties itself. To learn of the second case the
 * trigger subscribes to LogicBecameDisabled of the objects inside, and the subscriber counts show
 * whether it lets go of them again. The closing tests check that this bookkeeping does not
 * allocate.
 */
#include "TriggersFixture.h"
#include "engine/core/Object.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/Triggers/WorldResourceTrigger.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace QuorvaneTests;
using Quorvane::Characters::Character;
using Quorvane::Characters::Player;
using Quorvane::Core::GlobalGameData;
using Quorvane::Triggers::CharacterTrigger;
using Quorvane::Triggers::PlayerTrigger;
using Quorvane::Triggers::WorldResourceTrigger;
using Quorvane::WorldResources::WorldResource;

namespace
{

// A character trigger with three characters outside it, and a journal of the trigger's events.
class StoredTriggerTest : public TriggersTest
{
protected:
    // Members are initialised in the order of their declaration, so the zone has to stay declared
    // before the journal that listens to it. The journal subscribes here, ahead of any handler a
    // test adds, and so records an event before such a handler reacts to it.
    StoredTriggerTest()
        : zone(MakeZone<CharacterTrigger>("Zone")), a(MakeItem<Character>("A")), b(MakeItem<Character>("B")),
          c(MakeItem<Character>("C")), journal(zone)
    {
    }

    CharacterTrigger& zone;
    Character& a;
    Character& b;
    Character& c;
    TriggerJournal<CharacterTrigger> journal;
};

TEST_F(StoredTriggerTest, FirstEntryRaisesBothEnteredPairsLaterEntriesOnlyTheFirst)
{
    Enter(zone, a);
    EXPECT_EQ(journal.entries,
              (Journal{"ItemEntered:A", "ItemEnteredBase:A", "FirstItemEntered:A", "FirstItemEnteredBase:A"}));
    journal.entries.clear();
    Enter(zone, b);
    EXPECT_EQ(journal.entries, (Journal{"ItemEntered:B", "ItemEnteredBase:B"}));
    EXPECT_EQ(zone.EnteredItemsCount(), 2);
    // The list keeps the order of entry: A at index 0, B at index 1.
    EXPECT_EQ(&zone.FirstEnteredItem(), &a);
    EXPECT_EQ(&zone.GetEnteredItem(1), &b);
    EXPECT_FALSE(zone.HasOnlyOneEnteredItem());
}

TEST_F(StoredTriggerTest, OnlyTheLastToLeaveRaisesLastItemExited)
{
    Enter(zone, a);
    Enter(zone, b);
    journal.entries.clear();

    Exit(zone, a);
    EXPECT_EQ(journal.entries, (Journal{"ItemExited:A", "ItemExitedBase:A"}));
    EXPECT_TRUE(zone.HasOnlyOneEnteredItem());
    // With A gone, B moves up to be the first.
    EXPECT_EQ(&zone.FirstEnteredItem(), &b);
    journal.entries.clear();

    Exit(zone, b);
    EXPECT_EQ(journal.entries,
              (Journal{"ItemExited:B", "ItemExitedBase:B", "LastItemExited:B", "LastItemExitedBase:B"}));
    EXPECT_FALSE(zone.HasEnteredItemsInside());
}

TEST_F(StoredTriggerTest, AnObjectReportedTwiceCountsOnceAndAnIgnoredOneNever)
{
    Enter(zone, a);
    Enter(zone, a);
    zone.AddItemToIgnore(b);
    Enter(zone, b);
    Exit(zone, b);
    EXPECT_EQ(zone.EnteredItemsCount(), 1);
    EXPECT_EQ(journal.entries,
              (Journal{"ItemEntered:A", "ItemEnteredBase:A", "FirstItemEntered:A", "FirstItemEnteredBase:A"}));
    // A second subscription for the same object would outlive its single exit, so the repeated
    // entry must not add one.
    EXPECT_EQ(a.LogicBecameDisabled().SubscribersCount(), 1) << "watched once";
    EXPECT_EQ(b.LogicBecameDisabled().SubscribersCount(), 0);
}

// The ignore list is consulted on entry only. Were it consulted on exit too, an object ignored
// while inside could not leave any more.
TEST_F(StoredTriggerTest, IgnoringAnObjectInsideLeavesItInside)
{
    Enter(zone, a);
    zone.AddItemToIgnore(a);
    EXPECT_EQ(zone.EnteredItemsCount(), 1);
    Exit(zone, a);
    EXPECT_EQ(zone.EnteredItemsCount(), 0);
}

// A trigger filters by the type of the object: the character zone refuses the log but takes the
// hero, the hero zone refuses A, and the resource zone takes the log alone.
TEST_F(StoredTriggerTest, OnlyObjectsOfItsKindCount)
{
    auto& resource = MakeItem<WorldResource>("Log");
    Enter(zone, resource);
    EXPECT_EQ(zone.EnteredItemsCount(), 0);
    EXPECT_TRUE(journal.entries.empty());

    // The hero is a character too; a hero trigger takes nobody else.
    auto& hero = MakeItem<Player>("Hero");
    auto& heroZone = MakeZone<PlayerTrigger>("HeroZone");
    Enter(zone, hero);
    Enter(heroZone, hero);
    Enter(heroZone, a);
    EXPECT_EQ(zone.EnteredItemsCount(), 1);
    EXPECT_EQ(heroZone.EnteredItemsCount(), 1);

    auto& resourceZone = MakeZone<WorldResourceTrigger>("Pile");
    Enter(resourceZone, resource);
    Enter(resourceZone, a);
    EXPECT_EQ(resourceZone.EnteredItemsCount(), 1);
}

TEST_F(StoredTriggerTest, AnObjectWhoseLogicIsSwitchedOffLeavesAtOnceAndIsNoLongerWatched)
{
    Enter(zone, a);
    Enter(zone, b);
    journal.entries.clear();

    a.DisableLogic();
    EXPECT_EQ(journal.entries, (Journal{"ItemExited:A", "ItemExitedBase:A"}));
    EXPECT_EQ(a.LogicBecameDisabled().SubscribersCount(), 0);
    // Switching A on does not bring it back into the zone, and switching it off again adds nothing
    // to the two entries, since the trigger has stopped listening.
    a.EnableLogic();
    a.DisableLogic();
    EXPECT_EQ(journal.entries.size(), 2u);

    journal.entries.clear();
    b.DisableLogic();
    EXPECT_EQ(journal.entries,
              (Journal{"ItemExited:B", "ItemExitedBase:B", "LastItemExited:B", "LastItemExitedBase:B"}));
}

// The object is already listed and watched when ItemEntered is raised, so a handler can make it
// leave in the middle of its own entry. The exit events then come before ItemEnteredBase, and no
// FirstItemEntered follows because nobody is inside by then.
TEST_F(StoredTriggerTest, AnObjectSwitchedOffByAnEnteredHandlerLeavesBeforeItCountsAsFirst)
{
    zone.ItemEntered().Subscribe([](Character& entered) { entered.DisableLogic(); });
    Enter(zone, a);
    EXPECT_EQ(journal.entries, (Journal{"ItemEntered:A", "ItemExited:A", "ItemExitedBase:A", "LastItemExited:A",
                                        "LastItemExitedBase:A", "ItemEnteredBase:A"}));
    EXPECT_EQ(zone.EnteredItemsCount(), 0);
    EXPECT_EQ(a.LogicBecameDisabled().SubscribersCount(), 0);
}

// Whether an object is the first is judged after the ItemEntered handlers have run. B enters as
// the second, the handler drives A out, and B then counts as first. A's leaving raises no
// LastItemExited, because B is already in the list.
TEST_F(StoredTriggerTest, AnEarlierObjectSwitchedOffByAnEnteredHandlerMakesTheNewOneFirst)
{
    Enter(zone, a);
    journal.entries.clear();
    zone.ItemEntered().Subscribe([this](Character&) { a.DisableLogic(); });
    Enter(zone, b);
    EXPECT_EQ(journal.entries, (Journal{"ItemEntered:B", "ItemExited:A", "ItemExitedBase:A", "ItemEnteredBase:B",
                                        "FirstItemEntered:B", "FirstItemEnteredBase:B"}));
}

// Every way of switching a trigger off empties it the same way: exits in entry order, then one LastItemExited with
// the latest to enter.
struct SwitchOffCase
{
    const char* name;
    std::function<void(CharacterTrigger&)> switchOff;
    // True only for DisableLogic, the one way that also announces itself with LogicBecameDisabled.
    bool raisesLogicBecameDisabled;
};

// GoogleTest finds this through the namespace of its argument and prints the case by name; without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const SwitchOffCase& switchOffCase, std::ostream* out)
{
    *out << switchOffCase.name;
}

// Joins the fixture's zone and characters with GetParam, so one test body runs for each way of
// switching off.
class TriggerSwitchOffTest : public StoredTriggerTest, public ::testing::WithParamInterface<SwitchOffCase>
{
};

TEST_P(TriggerSwitchOffTest, EverythingInsideLeavesInEntryOrderWithOneLastItemExited)
{
    Enter(zone, a);
    Enter(zone, b);
    journal.entries.clear();

    GetParam().switchOff(zone);
    Journal expected{"ItemExited:A",     "ItemExitedBase:A", "ItemExited:B",
                     "ItemExitedBase:B", "LastItemExited:B", "LastItemExitedBase:B"};
    // The trigger announces its own switching off last, after it has been emptied, so listeners
    // find nobody inside.
    if (GetParam().raisesLogicBecameDisabled)
        expected.push_back("LogicBecameDisabled:Zone");
    EXPECT_EQ(journal.entries, expected);
    EXPECT_EQ(zone.EnteredItemsCount(), 0);
    EXPECT_EQ(a.LogicBecameDisabled().SubscribersCount(), 0);
    EXPECT_EQ(b.LogicBecameDisabled().SubscribersCount(), 0);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerSwitchOffTest,
    ::testing::Values(SwitchOffCase{"DisableLogic", [](CharacterTrigger& t) { t.DisableLogic(); }, true},
                      SwitchOffCase{"ObjectOff", [](CharacterTrigger& t) { t.GetGameObject().SetActive(false); },
                                    false},
                      SwitchOffCase{"ComponentOff", [](CharacterTrigger& t) { t.SetEnabled(false); }, false}),
    [](const ::testing::TestParamInfo<SwitchOffCase>& info) { return std::string(info.param.name); });

TEST_F(StoredTriggerTest, AParentSwitchedOffEmptiesTheTriggerBelowIt)
{
    engine::GameObject& parent = ActiveScene().CreateGameObject("Area");
    auto& inner = MakeZone<CharacterTrigger>("Inner", 2.0f, &parent.GetTransform());
    // The fixture's journal hears only its own zone, so the inner trigger needs one of its own.
    TriggerJournal<CharacterTrigger> innerJournal(inner);
    Enter(inner, a);
    parent.SetActive(false);
    EXPECT_EQ(innerJournal.entries.back(), "LastItemExitedBase:A");
    EXPECT_EQ(inner.EnteredItemsCount(), 0);
}

// With A, B and C inside, A's exit handler switches C off while the zone is being emptied. C
// leaves at once, nested between A's two exit events, and must not be let out a second time when
// its turn comes. LastItemExited still names C, the latest to enter, although B was the last to
// go.
TEST_F(StoredTriggerTest, EmptyingLetsEachObjectLeaveOnceWhenAnExitHandlerSwitchesAnotherOneOff)
{
    Enter(zone, a);
    Enter(zone, b);
    Enter(zone, c);
    journal.entries.clear();
    zone.ItemExited().Subscribe(
        [this](Character& left)
        {
            if (&left == &a)
                c.DisableLogic();
        });

    zone.DisableLogic();
    EXPECT_EQ(journal.entries,
              (Journal{"ItemExited:A", "ItemExited:C", "ItemExitedBase:C", "ItemExitedBase:A", "ItemExited:B",
                       "ItemExitedBase:B", "LastItemExited:C", "LastItemExitedBase:C", "LogicBecameDisabled:Zone"}));
    EXPECT_EQ(c.LogicBecameDisabled().SubscribersCount(), 0);
}

// During a scene change the objects are going away anyway, so the trigger neither raises exits nor
// clears its list: both entries are still counted afterwards.
TEST_F(StoredTriggerTest, SwitchingOffWhileTheSceneUnloadsRaisesNothingAndKeepsTheList)
{
    Enter(zone, a);
    Enter(zone, b);
    journal.entries.clear();

    GlobalGameData::SetIsUnloadingScene(true);
    zone.GetGameObject().SetActive(false);
    // The flag is global state and has to be put back, or later switching off would stay silent as
    // well.
    GlobalGameData::SetIsUnloadingScene(false);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(zone.EnteredItemsCount(), 2);
}

TEST_F(StoredTriggerTest, EnableAndDisableLogicSwitchTheObjectAndTellListeners)
{
    zone.DisableLogic();
    EXPECT_FALSE(zone.GetGameObject().ActiveSelf());
    zone.EnableLogic();
    EXPECT_TRUE(zone.GetGameObject().ActiveSelf());
    // With nobody inside, switching off raises no exit events, not even LastItemExited.
    EXPECT_EQ(journal.entries, (Journal{"LogicBecameDisabled:Zone", "LogicBecameEnabled:Zone"}));
}

TEST_F(StoredTriggerTest, ATriggerDestroyedDuringPlayLetsEverythingLeaveFirst)
{
    Enter(zone, a);
    journal.entries.clear();
    engine::Object::Destroy(zone.GetGameObject());
    // Destruction takes effect during the step, so the journal is read only after it.
    engine.Step();
    EXPECT_EQ(journal.entries,
              (Journal{"ItemExited:A", "ItemExitedBase:A", "LastItemExited:A", "LastItemExitedBase:A"}));
    EXPECT_EQ(a.LogicBecameDisabled().SubscribersCount(), 0);
}

// The survivor lives in the persistent scene and outlasts the trigger. Emptying, which would
// normally unsubscribe from it, is skipped while the scene unloads, so the teardown itself has to
// remove the handler.
TEST_F(StoredTriggerTest, ATriggerThatDiesWithItsSceneLeavesNoHandlerOnObjectsThatOutliveIt)
{
    auto& survivor = MakeItem<Character>("Survivor", &engine->Scenes().PersistentScene());
    Enter(zone, survivor);
    Enter(zone, a);

    // The scene change tears the trigger down without emptying it.
    GlobalGameData::SetIsUnloadingScene(true);
    engine.LoadScene("Other");
    GlobalGameData::SetIsUnloadingScene(false);

    EXPECT_EQ(survivor.LogicBecameDisabled().SubscribersCount(), 0);
    survivor.DisableLogic(); // would call into the destroyed trigger
    EXPECT_FALSE(survivor.IsLogicEnabled());
}

TEST_F(StoredTriggerTest, EnteringAndLeavingAgainAllocatesNothing)
{
    // No collider of its own: switching it is the trigger's work only, not the physics world's.
    auto& bare = ActiveScene().CreateGameObject("Bare").AddComponent<CharacterTrigger>();
    // Ends in the state it started from, so it can run twice: B leaves by Exit, C by losing its
    // logic, A when the trigger is switched off, and then both C and the trigger are switched on
    // again. No journal listens to this trigger, as its strings would be counted too.
    auto pass = [&]
    {
        Enter(bare, a);
        Enter(bare, b);
        Enter(bare, c);
        Exit(bare, b);
        c.DisableLogic();
        c.EnableLogic();
        bare.DisableLogic();
        bare.EnableLogic();
    };
    pass(); // lists reach their size
    engine.Step();
    // Only the second run is measured; the first one may allocate while the lists grow.
    EXPECT_EQ(engine::testing::AllocationsDuring(pass), 0u);
}

// A trigger first entered mid-play (a rest point a fighter walks over) takes its first few objects without
// allocating.
TEST_F(StoredTriggerTest, AFreshTriggerTakesItsFirstFewObjectsWithoutAllocating)
{
    // The objects' own lists have met a trigger before.
    Enter(zone, a);
    Enter(zone, b);
    Exit(zone, a);
    Exit(zone, b);
    // Created outside the measured part, so that only the entries are counted and not the making
    // of the object.
    auto& fresh = ActiveScene().CreateGameObject("Fresh").AddComponent<CharacterTrigger>();
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      Enter(fresh, a);
                      Enter(fresh, b);
                  }),
              0u);
    EXPECT_EQ(fresh.EnteredItemsCount(), 2);
}

// ... and lets them all go at once the first time (a fighter dying mid-fight switches his detector off) without
// allocating either.
TEST_F(StoredTriggerTest, AFreshTriggerEmptiedForTheFirstTimeAllocatesNothing)
{
    Enter(zone, a);
    Enter(zone, b);
    Exit(zone, a);
    Exit(zone, b);
    auto& fresh = ActiveScene().CreateGameObject("Fresh").AddComponent<CharacterTrigger>();
    Enter(fresh, a);
    Enter(fresh, b);
    // The entries above are left out of the count; what is measured is the first emptying alone,
    // including any working list it needs for the exits.
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { fresh.DisableLogic(); }), 0u);
    EXPECT_EQ(fresh.EnteredItemsCount(), 0);
}

} // namespace
