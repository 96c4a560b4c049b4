// Interactions on the signals of playing cut-scenes: only the entry of that cut-scene and that signal runs, in
// order, each time; a scene without a cut-scene player leaves the component silent after a warning.

#include "engine/core/ConfigurationError.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/CutsceneSignalInteractions.h"
#include "game/level/Cutscenes/CutsceneTestPlayer.h"
#include "tests/game/level/Cutscenes/CutscenePlayerFixture.h"
#include "tests/game/level/Cutscenes/IdRecordingInteraction.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Interactions::InteractionActivationData;
using Quorvane::Level::Cutscenes::CutsceneSignalInteractions;

// Adds a service locator holding the fixture's player, and one recording target that receives the
// commands of all entries.
class CutsceneSignalInteractionsTest : public CutscenePlayerFixture
{
protected:
    CutsceneSignalInteractionsTest()
    {
        auto& level =
            t->Scenes().ActiveScene()->CreateGameObject("Services").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        // Bound under the interface, so code that asks the locator for an ITimelineCutscenesPlayer
        // gets the fixture's player.
        level.BindAs<DefaultTimelineCutscenesPlayer, Quorvane::Level::TimelineCutscenes::ITimelineCutscenesPlayer>(
            *player);
        target = &t->Scenes().ActiveScene()->CreateGameObject("Lamp").AddComponent<IdRecordingInteraction>();
    }

    // Every command aims at the same target, so the ids alone show which entry ran and in what
    // order.
    InteractionActivationData Command(int id) const
    {
        InteractionActivationData command;
        command.TargetInteraction.Reset(target);
        command.InteractionID = id;
        return command;
    }
    // Refers to the cut-scene by address, so the caller's cut-scene has to outlive the entry.
    CutsceneSignalInteractions::SignalInteractions Entry(TimelineCutscene& cutscene, const char* signal,
                                                         std::vector<int> ids) const
    {
        CutsceneSignalInteractions::SignalInteractions entry;
        entry.Cutscene.Reset(&cutscene);
        entry.SignalName = signal;
        for (int id : ids)
            entry.Interactions.push_back(Command(id));
        return entry;
    }

    IdRecordingInteraction* target = nullptr;
};

TEST_F(CutsceneSignalInteractionsTest, OnlyTheEntryOfThatCutsceneAndSignalRunsInOrderEachTime)
{
    TimelineCutscene intro;
    TimelineCutscene other;
    auto& signals = t->Scenes().ActiveScene()->CreateGameObject("Signals").AddComponent<CutsceneSignalInteractions>();
    // Each of the last two entries shares just one key with the first, the cut-scene or the signal
    // name, so matching on only one of them would record extra ids.
    SetField(signals, "_signals",
             std::vector<CutsceneSignalInteractions::SignalInteractions>{
                 Entry(intro, "Spawn", {100, 1}), Entry(intro, "Talk", {21}), Entry(other, "Spawn", {7})});
    t.Step(); // its start
    player->SignalReached().Raise(intro, "Spawn");
    EXPECT_EQ(target->ids, (std::vector<int>{100, 1}));
    player->SignalReached().Raise(intro, "Talk");
    // No entry has this signal, so it adds nothing: 100, 1 from before, then 21, then 100, 1 again
    // make the five ids expected below.
    player->SignalReached().Raise(intro, "Nobody");
    player->SignalReached().Raise(intro, "Spawn");
    EXPECT_EQ(target->ids, (std::vector<int>{100, 1, 21, 100, 1}));
    player->SignalReached().Raise(other, "Spawn");
    EXPECT_EQ(target->ids.back(), 7);

    engine::Object::Destroy(signals.GetGameObject());
    // The count is read after a frame has passed, in which the destruction is carried out.
    t.Step();
    EXPECT_EQ(player->SignalReached().Count(), 0) << "it stops listening with its end";
}

TEST_F(CutsceneSignalInteractionsTest, ASceneWithoutCutscenePlayerLeavesItSilentAfterAWarning)
{
    // Only the locator goes; the player itself stays on the "Level" object. The count of 0 at the
    // end therefore means that the component never subscribed, not that its player was gone.
    engine::Object::Destroy(*t->Scenes().ActiveScene()->FindRoot("Services"));
    t.Step();
    t->Scenes().ActiveScene()->CreateGameObject("Signals").AddComponent<CutsceneSignalInteractions>();
    t.Step();
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Warning, "CutsceneSignalInteractions 'Signals' found no cut-scene player "
                                                    "in the scene; its interactions never run"))
        << t.DumpLogs();
    EXPECT_EQ(player->SignalReached().Count(), 0);
}

TEST_F(CutsceneSignalInteractionsTest, TheTestPlayerPlaysItsCutsceneThroughTheLevelsPlayer)
{
    TimelineCutscene cutscene;
    auto& tester = t->Scenes()
                       .ActiveScene()
                       ->CreateGameObject("Tester")
                       .AddComponent<Quorvane::Level::Cutscenes::CutsceneTestPlayer>();
    // A missing cut-scene both throws and logs. The same component is then given one and started
    // again, so the failed attempt must leave it usable.
    EXPECT_THROW(tester.StartCutscene(), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "CutsceneTestPlayer 'Tester' has no _cutscene")) << t.DumpLogs();
    SetField(tester, "_cutscene", engine::Ref<TimelineCutscene>(cutscene));
    tester.StartCutscene();
    EXPECT_TRUE(player->IsPlayingCutscene());
    EXPECT_EQ(player->CurrentCutscene(), &cutscene);
}

} // namespace
} // namespace QuorvaneTests
