// The kill-character and open-chest steps in the squad sandbox: a worker who dies, a raid chest the hero opens,
// the developers' skip, and both steps played again after a reload since neither sets its opened flag.

#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Chest/Chest.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/KillCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <functional>
#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Chests::Chest;
using Quorvane::Level::Progression::GetToPointProgressTarget;
using Quorvane::Level::Progression::KillCharacterProgressionTarget;
using Quorvane::Level::Progression::OpenChestProgressionTarget;

// Plays kill-character and open-chest steps through their completions: by the event itself, by a
// forced CompleteTarget, and by a state already reached when the step becomes current. Each
// fixture builds the step with its character or chest, remembers that object in a field and counts
// the Completed event. HandStep targets placed before or after hold the progression still until
// the test finishes them. The reload tests call Restart, build the same steps again under the same
// names and play them, which ties the new steps to the old saves. The counters survive such a
// rebuild, so tests that compare them afterwards reset them first.
class KillStepTest : public CharacterStepsTest
{
protected:
    // Its character is made under `parent` when one is given.
    KillCharacterProgressionTarget& MakeKill(const std::string& name, engine::Transform* parent = nullptr)
    {
        // Overwrites the field, so after a rebuild victim means the new character and the former
        // one can no longer be reached through it.
        victim = &MakeCharacter("Characters/Worker", Away + engine::Vector3{0.0f, 0.0f, 6.0f}, parent);
        auto& step = MakeStep<KillCharacterProgressionTarget>(name);
        SetField(step, "_character", engine::Ref<Character>(*victim));
        step.Completed.Subscribe([this](ProgressTarget&) { ++completed; });
        return step;
    }

    Character* victim = nullptr;
    int completed = 0;
};

// Each row puts the character in one state before the step becomes current, then attempts the
// skip. What matters is that being allowed to skip and really completing are separate outcomes:
// two rows may skip, yet the completion is refused with an error.
TEST_F(KillStepTest, TheDevelopersSkipOfAKillStepByItsCharactersState)
{
    struct Case
    {
        const char* state;
        // Applied after Play but before the step is activated, so the activation already meets the
        // character in this state.
        std::function<void(Character&)> make;
        bool underHiddenParent;
        bool canSkip;
        bool completes;
        bool errorLogged;
    };
    const auto nothing = [](Character&) {};
    // The dead character needs no skip, since activation alone completes the step. The one
    // switched off with his object isn't skippable, so CompleteTarget is never called on the step
    // and no error appears. Between these, the alive and active row is the one where the forced
    // completion itself kills him.
    const Case cases[] = {
        {"dead", [](Character& c) { c.Health().Kill(); }, false, false, true, false},
        {"alive and active", nothing, false, true, true, false},
        // Made under a hidden parent, his component is still on.
        {"alive, component on, object inactive", nothing, true, true, false, true},
        {"alive, component off, object active", [](Character& c) { c.SetEnabled(false); }, false, true, false, true},
        // Switching his object off switches his logic and component off.
        {"alive, switched off with his object", [](Character& c) { c.GetGameObject().SetActive(false); }, false, false,
         false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        Start();
        completed = 0;
        // Keeps the kill step from being current until the row's state has been applied; finishing
        // it by hand is what activates the kill step.
        auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
        engine::GameObject& hidden = Scene().CreateGameObject("Hidden");
        hidden.SetActive(false);
        KillCharacterProgressionTarget& kill =
            MakeKill("kill_skip", c.underHiddenParent ? &hidden.GetTransform() : nullptr);
        auto& next = Scene().CreateGameObject("Next").AddComponent<HandStep>();
        LevelProgression& progression = Play({&first, &kill, &next});
        c.make(*victim);
        // Drops what building the scene logged, so the error looked for below can come only from
        // the activation or the skip.
        t->Logs().Clear();
        first.CompleteTarget();

        // The skip completes the current step only when the step says it safely may.
        EXPECT_EQ(kill.CanSafelySkip(), c.canSkip);
        // For the dead character the progression has already moved to the next step here, so
        // nothing is forced and the single completion comes from the activation.
        if (progression.CurrentTarget() == &kill && kill.CanSafelySkip())
            kill.CompleteTarget();
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        EXPECT_EQ(kill.IsActiveTarget(), !c.completes);
        EXPECT_EQ(victim->Health().IsAlive(), !c.completes);
        // The cast gives both branches a common pointer type; HandStep and the kill step are
        // unrelated apart from their base, and the conditional wouldn't compile without it.
        EXPECT_EQ(progression.CurrentTarget(), c.completes ? static_cast<ProgressTarget*>(&next) : &kill);
        const std::string error =
            "Can't Complete kill_skip, because " + victim->GetGameObject().Name() + " is Alive and Inactive!";
        EXPECT_EQ(t->HasLog(engine::LogLevel::Error, error), c.errorLogged) << t->DumpLogs();
        EXPECT_FALSE(kill.IsOpened()) << "the flag is never set";

        // The death's delayed path was taken off before the kill: no second completion.
        t->StepSeconds(3.0);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        Stop();
        // Every row uses the name kill_skip, so a new store keeps what one row saved from being
        // loaded by the next.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(KillStepTest, ADeathCompletesTheStepAfterItsDelayWithoutSettingItsFlag)
{
    Start();
    KillCharacterProgressionTarget& kill = MakeKill("kill_later");
    // The two waits below lie on either side of this second: 0.8 is too early, and 0.8 + 0.4 = 1.2
    // is past it.
    SetField(kill, "_delayBeforeComplete", 1.0f);
    auto& next = Scene().CreateGameObject("Next").AddComponent<HandStep>();
    LevelProgression& progression = Play({&kill, &next});
    EXPECT_LT(glm::length(kill.LookShowPosition() - victim->Position()), 0.01f) << "the arrows look at him";

    victim->Health().Kill();
    t->StepSeconds(0.8);
    EXPECT_EQ(completed, 0);
    t->StepSeconds(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_FALSE(kill.IsOpened());
    // The fallback is true, so reading false proves that a value was really written; a key never
    // saved would give true and fail the check.
    EXPECT_FALSE(SaveLoad().SceneScope().GetBool("kill_later_opened", true)) << "its group wrote it undone";
}

// Compares two steps of one group after a reload: the reach step comes back opened, the kill step
// doesn't. As the group needs all its targets, it counts as unfinished and the following group
// stays inactive.
TEST_F(KillStepTest, AfterAReloadTheKillStepIsCurrentAgainAndItsAllStepsGroupNotComplete)
{
    Start();
    KillCharacterProgressionTarget& kill = MakeKill("kill_again");
    auto& reach = MakeStep<GetToPointProgressTarget>("reach_beside");
    SetField(reach, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("Beside", Away)));
    auto& after = Scene().CreateGameObject("After").AddComponent<HandStep>();
    // Saving per target lets each step keep its own flag, which is why the reload can find one of
    // them done and the other not.
    Group both{{&kill, &reach}, SavingType::EachTarget, CompleteGroupType::AllTargetsCompleted};
    LevelProgression& progression = Play({both, Group{{&after}}});
    kill.CompleteTarget();
    reach.CompleteTarget();
    ASSERT_EQ(progression.CurrentTarget(), &after) << "the group completed";

    // The scene is built anew from here, so the references above belong to the old one and new
    // objects take their place under the same names.
    Restart();
    completed = 0;
    KillCharacterProgressionTarget& again = MakeKill("kill_again");
    auto& reachAgain = MakeStep<GetToPointProgressTarget>("reach_beside");
    SetField(reachAgain, "_playerTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("Beside", Away)));
    auto& afterAgain = Scene().CreateGameObject("After").AddComponent<HandStep>();
    LevelProgression& reloaded =
        Play({Group{{&again, &reachAgain}, SavingType::EachTarget, CompleteGroupType::AllTargetsCompleted},
              Group{{&afterAgain}}});
    EXPECT_TRUE(reachAgain.IsOpened());
    EXPECT_EQ(reloaded.CurrentTarget(), &again) << "played again, its character alive";
    EXPECT_TRUE(victim->Health().IsAlive());
    EXPECT_FALSE(afterAgain.IsActiveTarget());
}

class ChestStepTest : public CharacterStepsTest
{
protected:
    // Makes a new chest on each call and points the field at it, so a check after a reload looks
    // at the new chest.
    OpenChestProgressionTarget& MakeChestStep(const std::string& name)
    {
        const engine::GameObject& prefab = engine::AssetDatabase::Current().LoadPrefab("Combat/RaidChest");
        chest = engine::Instantiate(prefab, Away, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}).GetComponent<Chest>();
        // One unit beyond the chest, so the look position can be told apart: the step's own place
        // is expected, not the chest's.
        auto& step = MakeStep<OpenChestProgressionTarget>(name, Away + engine::Vector3{0.0f, 0.0f, 1.0f});
        SetField(step, "_chestToOpen", engine::Ref<Chest>(*chest));
        step.Completed.Subscribe([this](ProgressTarget&) { ++completed; });
        return step;
    }
    // The hero stands by the chest for its open time.
    void OpenIt()
    {
        PutHeroAt(Away + engine::Vector3{0.0f, 0.0f, -1.2f});
        StepUntil([this] { return chest->IsOpened(); }, 6.0f);
        ASSERT_TRUE(chest->IsOpened()) << t->DumpLogs();
    }

    Chest* chest = nullptr;
    int completed = 0;
};

TEST_F(ChestStepTest, TheOpeningCompletesTheStepWithoutSettingItsFlagSoItIsPlayedAgainAfterAReload)
{
    Start();
    OpenChestProgressionTarget& step = MakeChestStep("chest_open");
    auto& next = Scene().CreateGameObject("Next").AddComponent<HandStep>();
    LevelProgression& progression = Play({&step, &next});
    EXPECT_TRUE(step.CanSafelySkip());
    EXPECT_EQ(step.LookShowPosition(), Away + engine::Vector3(0.0f, 0.0f, 1.0f)) << "its own place";
    ASSERT_NO_FATAL_FAILURE(OpenIt());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_FALSE(step.IsOpened());
    // As with the kill step, a fallback of true means false must have been stored.
    EXPECT_FALSE(SaveLoad().SceneScope().GetBool("chest_open_opened", true));

    Restart();
    completed = 0;
    OpenChestProgressionTarget& again = MakeChestStep("chest_open");
    LevelProgression& reloaded = Play({&again});
    EXPECT_EQ(reloaded.CurrentTarget(), &again) << "played again, its chest closed";
    EXPECT_FALSE(chest->IsOpened());
}

TEST_F(ChestStepTest, AChestOpenBeforeTheActivationCompletesItAtOnceAndAForcedOneNoLongerListens)
{
    Start();
    auto& first = Scene().CreateGameObject("First").AddComponent<HandStep>();
    OpenChestProgressionTarget& step = MakeChestStep("chest_early");
    LevelProgression& progression = Play({&first, &step});
    // Opens the chest while the first step is still current, so its opening event has passed
    // before the chest step starts to care.
    ASSERT_NO_FATAL_FAILURE(OpenIt());
    EXPECT_EQ(completed, 0) << "not current yet";
    first.CompleteTarget();
    // No frame runs between the two lines, so the step must have looked at the chest's state
    // during activation and not waited for an event.
    EXPECT_EQ(completed, 1) << "at once inside its activation";
    EXPECT_EQ(progression.CurrentTarget(), nullptr);

    Restart();
    completed = 0;
    OpenChestProgressionTarget& forced = MakeChestStep("chest_forced");
    Play({&forced});
    // Forced while the chest is still closed. The chest is opened only afterwards, which would
    // raise the count to 2 if the step were still subscribed.
    forced.CompleteTarget();
    EXPECT_EQ(completed, 1);
    ASSERT_NO_FATAL_FAILURE(OpenIt());
    EXPECT_EQ(completed, 1) << "the opening after a forced completion is not heard";
}

} // namespace
} // namespace QuorvaneTests
