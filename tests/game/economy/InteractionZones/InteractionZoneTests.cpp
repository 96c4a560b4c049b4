/*
 * Runs interaction zones in a small game world and checks which character a zone takes, and when
 * his job starts, goes on and ends. A test builds a zone with MakeZone, sends characters through
 * its trigger with Enter and Exit, steps frames, and then compares the zone's desired character
 * with the journal of its job events. Zones that work while a character is inside come first; the
 * kind that needs him standing at a point follows, driven by switching the flags of a movement
 * stub. In between, the zone's visual is checked for its pulse and for showing and hiding.
 */
#include "tests/game/economy/support/EconomyWorld.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::InteractionZones::InteractionZoneWhileInside;
using Quorvane::InteractionZones::InteractionZoneWhileStanding;

// Writes a zone's job events as "<event>:<character>"; the frames of work are counted, not listed.
struct JobJournal
{
    // The handlers keep a pointer to this journal, so it has to stay in place while the watched
    // zone can still raise events.
    void Watch(InteractionZone& zone)
    {
        zone.CharacterStartedJob.Subscribe([this](Character& c) { entries.push_back("Started:" + Name(c)); });
        zone.CharacterAbortedJob.Subscribe([this](Character& c) { entries.push_back("Aborted:" + Name(c)); });
        zone.CharacterDoingJob.Subscribe(
            [this](Character& c, float)
            {
                // Raised on every frame of work, so listing these would bury the starts and
                // aborts; the count and the last name are enough to tell who worked and for how
                // long.
                ++doingFrames;
                lastDoing = Name(c);
            });
    }
    static std::string Name(Character& c) { return c.GetGameObject().Name(); }

    Journal entries;
    int doingFrames = 0;
    std::string lastDoing;
};

class InteractionZoneTest : public EconomyWorldTest
{
protected:
    // The world is already running when a test body begins, so tests create zones and characters
    // straight away.
    InteractionZoneTest() { Start(); }

    // Makes a zone ready for use. The journal is attached last, so it records what the test causes
    // and not what the setup raises.
    template <class TZone> TZone& MakeZone()
    {
        TZone& zone = MakeInteractionZone<TZone>("Zone");
        zone.Initialize();
        zone.EnableLogic();
        journal.Watch(zone);
        return zone;
    }

    WorkType cut;
    WorkType build;
    JobJournal journal;
};

TEST_F(InteractionZoneTest, TheHeroDisplacesAWorkingWorkerAndWorksInsideEveryFrame)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    Character& worker = MakeCharacter<Character>("Worker");
    Character& hero = MakeCharacter<Player>("Hero");
    Enter(*zone.CharacterTrigger(), worker);
    // One frame of work for each frame stepped, from the first one on.
    engine->Step(2);
    EXPECT_EQ(journal.doingFrames, 2);
    EXPECT_EQ(journal.lastDoing, "Worker");

    Enter(*zone.CharacterTrigger(), hero);
    // The worker's abort comes before the hero's start, so listeners never see two characters on
    // the job at once.
    EXPECT_EQ(journal.entries, (Journal{"Started:Worker", "Aborted:Worker", "Started:Hero"}));
    EXPECT_EQ(zone.DesiredCharacter(), &hero);
    engine->Step(3);
    // The worker's two frames and the hero's three; the handover neither loses a frame nor counts
    // one twice.
    EXPECT_EQ(journal.doingFrames, 5);
    EXPECT_EQ(journal.lastDoing, "Hero");

    // Nobody else is taken while the hero works; when he leaves the worker still inside is tried again.
    Exit(*zone.CharacterTrigger(), hero);
    EXPECT_EQ(journal.entries,
              (Journal{"Started:Worker", "Aborted:Worker", "Started:Hero", "Aborted:Hero", "Started:Worker"}));
    EXPECT_EQ(zone.DesiredCharacter(), &worker);
}

TEST_F(InteractionZoneTest, ALaterWorkerIsIgnoredAndTheEarliestStillInsideIsTriedWhenTheFirstLeaves)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    Character& first = MakeCharacter<Character>("First");
    Character& second = MakeCharacter<Character>("Second");
    Character& third = MakeCharacter<Character>("Third");
    // The order of these entries matters: it decides who is tried next when the working character
    // leaves.
    Enter(*zone.CharacterTrigger(), first);
    Enter(*zone.CharacterTrigger(), second);
    Enter(*zone.CharacterTrigger(), third);
    EXPECT_EQ(journal.entries, (Journal{"Started:First"}));
    Exit(*zone.CharacterTrigger(), first);
    EXPECT_EQ(journal.entries, (Journal{"Started:First", "Aborted:First", "Started:Second"}));
    // Third was only waiting, so his exit raises no event and Second keeps the job.
    Exit(*zone.CharacterTrigger(), third);
    EXPECT_EQ(zone.DesiredCharacter(), &second) << "a character who is not desired leaves quietly";
    Exit(*zone.CharacterTrigger(), second);
    EXPECT_FALSE(zone.HasDesiredCharacter());
    EXPECT_FALSE(zone.Enabled()) << "no per-frame work without a desired character";
}

// With two required work types only a character who can do both is ever taken, even alone in the zone.
TEST_F(InteractionZoneTest, ConstraintsOfTwoWorkTypesTakeOnlyACharacterWhoCanDoBoth)
{
    struct Case
    {
        const char* name;
        std::vector<WorkType*> types;
        bool taken;
    };
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    // The constraints apply together: having one of the two work types is not enough.
    zone.AddConstrains({engine::Ref<WorkType>(cut), engine::Ref<WorkType>(build)});
    // The accepted character lists his types in the opposite order to the constraints, so the
    // check cannot depend on order.
    for (const Case& c : {Case{"none", {}, false}, Case{"cut only", {&cut}, false}, Case{"build only", {&build}, false},
                          Case{"both", {&build, &cut}, true}})
    {
        SCOPED_TRACE(c.name);
        Character& character = MakeCharacter<Character>(c.name, c.types);
        EXPECT_EQ(zone.CharacterWorkTypeIsValid(character), c.taken);
        Enter(*zone.CharacterTrigger(), character);
        EXPECT_EQ(zone.DesiredCharacter(), c.taken ? &character : nullptr);
        // Leaves before the next case enters, so each character is judged alone in an empty zone.
        Exit(*zone.CharacterTrigger(), character);
    }
    // Without constraints the check passes even for a character who has no work type.
    zone.RemoveAllConstrains();
    Character& anyone = MakeCharacter<Character>("Anyone");
    EXPECT_TRUE(zone.CharacterWorkTypeIsValid(anyone));
}

// The hero displaces the worker only when he passes the work-type check himself: else the worker would be dropped
// and nobody taken.
TEST_F(InteractionZoneTest, AHeroFailingTheWorkTypeCheckLeavesTheWorkerWorking)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    zone.AddConstrains({engine::Ref<WorkType>(cut)});
    Character& worker = MakeCharacter<Character>("Worker", {&cut});
    // Made without work types, so he fails the check that the worker passes.
    Character& hero = MakeCharacter<Player>("Hero");
    Enter(*zone.CharacterTrigger(), worker);
    Enter(*zone.CharacterTrigger(), hero);
    EXPECT_EQ(zone.DesiredCharacter(), &worker);
    EXPECT_EQ(journal.entries, (Journal{"Started:Worker"}));
    engine->Step();
    EXPECT_EQ(journal.lastDoing, "Worker");

    // Both others are still inside. Being a player lets him displace a worker, and having the work
    // type lets him through the check; the first hero had only the former.
    Character& ableHero = MakeCharacter<Player>("AbleHero", {&cut});
    Enter(*zone.CharacterTrigger(), ableHero);
    EXPECT_EQ(zone.DesiredCharacter(), &ableHero);
    EXPECT_EQ(journal.entries, (Journal{"Started:Worker", "Aborted:Worker", "Started:AbleHero"}));
}

TEST_F(InteractionZoneTest, SwitchingTheLogicOffDropsTheWorkerAndEmptiesTheTrigger)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    Character& worker = MakeCharacter<Character>("Worker");
    Character& other = MakeCharacter<Character>("Other");
    Enter(*zone.CharacterTrigger(), worker);
    // Stays inside as a candidate, so that dropping the worker would give the job to him if the
    // zone still looked for a successor.
    Enter(*zone.CharacterTrigger(), other);
    int disabled = 0;
    auto onDisabled = [&](engine::Object&) { ++disabled; };
    zone.LogicBecameDisabled().Add(Quorvane::Triggers::LogicSwitchEvent::ActionType::Of(onDisabled));
    zone.DisableLogic();
    EXPECT_EQ(journal.entries, (Journal{"Started:Worker", "Aborted:Worker"})) << "nobody is taken while switching off";
    EXPECT_FALSE(zone.HasDesiredCharacter());
    EXPECT_EQ(zone.CharacterTrigger()->EnteredItemsCount(), 0);
    EXPECT_EQ(disabled, 1);
    zone.EnableLogic();
    // The trigger was emptied, so being there before does not count; he has to enter again to be
    // taken.
    Enter(*zone.CharacterTrigger(), other);
    EXPECT_EQ(zone.DesiredCharacter(), &other);
}

// The parts grow to 1.2 times their scale over 1 s when the first character enters and shrink back when the last
// leaves or the logic goes off.
TEST_F(InteractionZoneTest, ThePartsPulseWithTheFirstEntryAndTheLastExit)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    // Only the first part is sampled, and its x scale stands for the pulse.
    engine::Transform& part = *zone.Visual()->GetTransform().GetChild(0);
    auto scale = [&] { return part.LocalScale().x; };
    Character& a = MakeCharacter<Character>("A");
    Character& b = MakeCharacter<Character>("B");

    Enter(*zone.CharacterTrigger(), a);
    // Four frames are part of the pulse and eight are enough to finish it, which the checks below
    // depend on.
    engine->Step(4);
    EXPECT_GT(scale(), 1.0f);
    EXPECT_LT(scale(), 1.2f);
    Enter(*zone.CharacterTrigger(), b); // a second character does not restart the pulse
    // Four frames and these four complete a pulse started by the first entry. Had the second entry
    // started it anew, the scale would still be below 1.2 here.
    engine->Step(4);
    EXPECT_NEAR(scale(), 1.2f, 1e-4f);
    EXPECT_FALSE(zone.Visual()->IsAnimatingParts());

    Exit(*zone.CharacterTrigger(), a);
    engine->Step(8);
    EXPECT_NEAR(scale(), 1.2f, 1e-4f) << "one is still inside";
    Exit(*zone.CharacterTrigger(), b);
    engine->Step(8);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);

    Enter(*zone.CharacterTrigger(), a);
    engine->Step(8);
    // The character is still inside, so the parts shrink because the logic goes off and not
    // because of an exit.
    zone.DisableLogic();
    engine->Step(8);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    EXPECT_FALSE(zone.Visual()->Enabled()) << "an idle visual costs nothing per frame";
}

TEST_F(InteractionZoneTest, ShowImmediateDuringAHideLeavesTheVisualShown)
{
    auto& zone = MakeZone<InteractionZoneWhileInside>();
    InteractionZoneVisual& visual = *zone.Visual();
    // Stays 0 when the hide is truly abandoned; a hide left running would finish later and raise
    // this event.
    int hided = 0;
    visual.Hided.Subscribe([&](InteractionZoneVisual&) { ++hided; });
    zone.Hide();
    // One frame puts the hide in progress, so the next call has something to interrupt.
    engine->Step();
    zone.ShowImmediate();
    // Runs on for many frames to give a leftover hide the time to switch the object off.
    engine->Step(20);
    EXPECT_TRUE(visual.GetGameObject().ActiveSelf());
    EXPECT_EQ(hided, 0);
    EXPECT_FALSE(visual.Enabled()) << "an idle visual costs nothing per frame";
    zone.HideImmediate();
    EXPECT_FALSE(visual.GetGameObject().ActiveSelf());
}

// The standing kind walks its character to the working point, works only while he stands there facing the
// direction, and starts anew each time he comes back.
TEST_F(InteractionZoneTest, StandingWorkAbortsWhenHeWalksOffAndStartsAgainWhenHeReturns)
{
    auto& zone = MakeZone<InteractionZoneWhileStanding>();
    Character& hero = MakeCharacter<Player>("Hero");
    // The stub does not walk by itself: it records the move orders, and the test sets whether he
    // is moving or standing at the point.
    StandingMovement& movement = MovementOf(hero);
    Enter(*zone.CharacterTrigger(), hero);
    EXPECT_EQ(movement.moveOrders, 1);
    EXPECT_EQ(movement.lastTarget, zone.GetWorldTargetPoint());
    EXPECT_EQ(movement.lastFacing, zone.GetWorldTargetFacingRotation());
    engine->Step();
    EXPECT_EQ(movement.moveOrders, 2) << "renewed after 0.1 s while not walking on its own";
    // While he is walking on his own, the zone waits and does not repeat its order.
    movement.autoMoving = true;
    engine->Step(2);
    EXPECT_EQ(movement.moveOrders, 2);
    EXPECT_EQ(journal.entries, Journal{}) << "not yet at the point";

    // Arriving starts the job, and the same frame already counts as work: two frames give one
    // start and two frames of doing.
    movement.standing = true;
    engine->Step(2);
    EXPECT_EQ(journal.entries, (Journal{"Started:Hero"}));
    EXPECT_EQ(journal.doingFrames, 2);
    movement.standing = false;
    engine->Step();
    EXPECT_EQ(journal.entries, (Journal{"Started:Hero", "Aborted:Hero"}));
    // The frame that notices he has walked off raises the abort but does no work, so the count
    // stays at 2.
    EXPECT_EQ(journal.doingFrames, 2);
    movement.standing = true;
    engine->Step();
    EXPECT_EQ(journal.entries, (Journal{"Started:Hero", "Aborted:Hero", "Started:Hero"}));
    EXPECT_EQ(journal.doingFrames, 3);

    // Leaving the trigger while he works ends the job with an abort as well, with no further frame
    // needed.
    Exit(*zone.CharacterTrigger(), hero);
    EXPECT_EQ(journal.entries, (Journal{"Started:Hero", "Aborted:Hero", "Started:Hero", "Aborted:Hero"}));
    EXPECT_FALSE(zone.DoingJob());
}

TEST_F(InteractionZoneTest, AStandingCharacterDroppedBeforeArrivingGetsNoAbort)
{
    auto& zone = MakeZone<InteractionZoneWhileStanding>();
    Character& worker = MakeCharacter<Character>("Worker");
    Character& hero = MakeCharacter<Player>("Hero");
    Enter(*zone.CharacterTrigger(), worker);
    // He has been ordered to the point but is not standing there, so his job has not started. An
    // abort is raised only for a job that did start, and the change to the hero stays silent.
    engine->Step();
    Enter(*zone.CharacterTrigger(), hero);
    EXPECT_EQ(journal.entries, Journal{});
    EXPECT_EQ(zone.DesiredCharacter(), &hero);
}

// A handler that ends the job inside CharacterStartedJob gets no frame of work for it.
TEST_F(InteractionZoneTest, AJobAbortedInsideItsStartGetsNoFrame)
{
    auto& zone = MakeZone<InteractionZoneWhileStanding>();
    Character& hero = MakeCharacter<Player>("Hero");
    // Disabling the logic drops the desired character while the start is still being raised, so
    // the zone has to look again before it reports work.
    zone.CharacterStartedJob.Subscribe([&](Character&) { zone.DisableLogic(); });
    // Standing from the outset, so the job can start without any walk to the point.
    MovementOf(hero).standing = true;
    Enter(*zone.CharacterTrigger(), hero);
    engine->Step();
    EXPECT_EQ(journal.doingFrames, 0);
    EXPECT_FALSE(zone.HasDesiredCharacter());
}

} // namespace
} // namespace QuorvaneTests
