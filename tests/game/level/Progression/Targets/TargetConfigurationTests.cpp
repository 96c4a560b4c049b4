// A step missing what it cannot work without stops the scene's start with an error naming the step and the gap.

#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Progression/Targets/BringItemProgressionTarget.h"
#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"
#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/level/Progression/Targets/GetMetaResourcesProgressionTarget.h"
#include "game/level/Progression/Targets/PutResourcesToStorage.h"
#include "game/level/Progression/Targets/WaitForSceneFinishTarget.h"
#include "game/level/Progression/Targets/WatchCutsceneProgressionTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WatchCutsceneProgressionTarget;
using Quorvane::Level::Cutscenes::TimelineCutscene;
using Quorvane::Level::Progression::BringItemProgressionTarget;
using Quorvane::Level::Progression::CompleteJobStateProgressionTarget;
using Quorvane::Level::Progression::CraftItemProgressionTarget;
using Quorvane::Level::Progression::GetItemsProgressionTarget;
using Quorvane::Level::Progression::GetMetaResourcesProgressionTarget;
using Quorvane::Level::Progression::PutResourcesToStorage;
using Quorvane::Level::Progression::WaitForSceneFinishTarget;

// Plays steps that lack a needed reference or service and expects the start of the progression to
// fail. A table of cases gives the level to start, a maker that fills in part of the step's
// fields, and the error text to look for. One parameterised test runs them all: it starts the
// level, builds the step under the fixed name "step", and requires both an exception from Play and
// a logged error. Makers set the references that are checked earlier, so that the start gets as
// far as the gap the case is about.
class MissingReferenceTest;

struct MissingCase
{
    // Used as the test's name suffix, so it must be unique and made of characters GoogleTest
    // accepts.
    const char* name;
    // A level whose locator holds nothing.
    bool bareLevel;
    // Called after the level has started, because it creates the step in the running scene. It
    // takes the fixture as an argument since the table is built before a fixture exists.
    std::function<ProgressTarget&(MissingReferenceTest&)> make;
    // Part of the logged error, matched as a substring. Where it names the class, the step and the
    // field, rewording the error in the step's code breaks the case.
    const char* message;
};

// Its helpers are public because the makers in the table are free lambdas and not members of the
// fixture.
class MissingReferenceTest : public TargetsTest, public ::testing::WithParamInterface<MissingCase>
{
public:
    // recordField names the field that holds the step's progression record. The scene step calls
    // it "_progressionTarget"; the other kinds here use the default.
    template <class T> T& Make(const char* recordField = "_progressionData")
    {
        // The name is fixed to "step", which the messages in the table and the check for 'step'
        // depend on.
        return MakeTarget<T>("step", recordField);
    }
    WorldResourceType& Wood() { return wood; }
    // Sets the step's reference of type TField to a new object of type TMade made for it.
    template <class TField, class TMade = TField, class TStep> void Give(TStep& step, const char* field)
    {
        // TMade must derive from TField. Naming it separately lets a field of a base type be
        // filled with a concrete class, as the storage case does with TestHolder. The new object
        // is named after the field.
        TField& made = Scene().CreateGameObject(field).template AddComponent<TMade>();
        SetField(step, field, engine::Ref<TField>(made));
    }
    // Owned by the fixture, so a reference to it stays valid until the test ends. The same holds
    // for the scene below.
    TimelineCutscene cutscene;
    Quorvane::Core::SceneData scene;

protected:
    // Does by hand the part of a level start that creates and initialises the services, and
    // registers nothing in them. A step that asks for the main meta storage then finds none.
    void StartBareLevel()
    {
        Start();
        // Stored in the field of the base fixture, so the shared helpers work on this level too.
        level = &Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level->Initialize();
    }
};

TEST_P(MissingReferenceTest, IsAConfigurationErrorAtTheProgressionsStart)
{
    const MissingCase& c = GetParam();
    if (c.bareLevel)
        StartBareLevel();
    else
        StartLevel();
    ProgressTarget& step = c.make(*this);
    // Accepts std::logic_error and types derived from it; another exception, or none, fails the
    // test.
    EXPECT_THROW(Play({{{&step}}}), std::logic_error);
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Error, c.message)) << Logs();
    // Checked separately because a case's message may leave the step out, as "found no main meta
    // storage" does. The error must still tell a designer which step to mend.
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Error, "'step'")) << Logs();
}

// Cases come in pairs where a step needs two things: one stops at the first gap, the other fills
// that and stops at the second. For the craft step, the kind is missing first, then the inventory.
INSTANTIATE_TEST_SUITE_P(
    Steps, MissingReferenceTest,
    ::testing::Values(
        MissingCase{"CraftWithoutKind", false,
                    [](MissingReferenceTest& t) -> ProgressTarget& { return t.Make<CraftItemProgressionTarget>(); },
                    "CraftItemProgressionTarget 'step' has no _resourceToCraft"},
        MissingCase{"CraftWithoutInventory", true,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<CraftItemProgressionTarget>();
                        // With the kind set, the bare level's missing inventory is the gap that
                        // remains.
                        SetField(step, "_resourceToCraft", engine::Ref<WorldResourceType>(t.Wood()));
                        return step;
                    },
                    "found no main meta storage"},
        MissingCase{"JobWithoutState", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    { return t.Make<CompleteJobStateProgressionTarget>(); },
                    "CompleteJobStateProgressionTarget 'step' has no _jobStateToComplete"},
        MissingCase{"PickUpWithoutTrigger", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<GetItemsProgressionTarget>();
                        // The kind is given although the trigger is reported, so the message
                        // cannot come from a missing kind.
                        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(t.Wood()));
                        return step;
                    },
                    "GetItemsProgressionTarget 'step' has no _playerTrigger"},
        MissingCase{"PickUpWithoutKind", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<GetItemsProgressionTarget>();
                        // A plain PlayerTrigger without a collider is enough, since the start
                        // stops at the missing kind before a hero could enter it.
                        t.Give<Quorvane::Triggers::PlayerTrigger>(step, "_playerTrigger");
                        return step;
                    },
                    "GetItemsProgressionTarget 'step' has no _resourceType"},
        MissingCase{"BringWithoutZone", false,
                    [](MissingReferenceTest& t) -> ProgressTarget& { return t.Make<BringItemProgressionTarget>(); },
                    "BringItemProgressionTarget 'step' has no _spendZone"},
        MissingCase{"PutWithoutStorage", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<PutResourcesToStorage>();
                        // Here the kind is set and the storage left out; the next case turns this
                        // round.
                        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(t.Wood()));
                        return step;
                    },
                    "PutResourcesToStorage 'step' has no _resourceHolderToCheck"},
        MissingCase{"PutWithoutKind", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<PutResourcesToStorage>();
                        // The field has the base holder type, so the concrete TestHolder is
                        // created and stored as a reference to its base.
                        t.Give<Quorvane::WorldResources::WorldResourcesHolder, TestHolder>(step,
                                                                                           "_resourceHolderToCheck");
                        return step;
                    },
                    "PutResourcesToStorage 'step' has no _resourceType"},
        MissingCase{"CutsceneWithoutCutscene", false,
                    [](MissingReferenceTest& t) -> ProgressTarget& { return t.Make<WatchCutsceneProgressionTarget>(); },
                    "WatchCutsceneProgressionTarget 'step' has no _cutscene"},
        MissingCase{"CutsceneWithoutPlayer", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<WatchCutsceneProgressionTarget>();
                        // StartLevel provides no cut-scene player, so a step that has its
                        // cut-scene still fails at the start.
                        SetField(step, "_cutscene", engine::Ref<TimelineCutscene>(t.cutscene));
                        return step;
                    },
                    "WatchCutsceneProgressionTarget 'step' found no cut-scene player"},
        MissingCase{"MetaWithoutKind", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    { return t.Make<GetMetaResourcesProgressionTarget>(); },
                    "GetMetaResourcesProgressionTarget 'step' has no _resourceType"},
        MissingCase{"MetaWithoutInventory", true,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<GetMetaResourcesProgressionTarget>();
                        // The same bare level as in the craft case, but here the expected text
                        // also names the class and the step.
                        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(t.Wood()));
                        return step;
                    },
                    "GetMetaResourcesProgressionTarget 'step' found no main meta storage"},
        MissingCase{"SceneStepWithoutScene", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    { return t.Make<WaitForSceneFinishTarget>("_progressionTarget"); },
                    "WaitForSceneFinishTarget 'step' has no _sceneDataToCheck"},
        MissingCase{"SceneStepOfAProgressionWithoutFinishedScenes", false,
                    [](MissingReferenceTest& t) -> ProgressTarget&
                    {
                        auto& step = t.Make<WaitForSceneFinishTarget>("_progressionTarget");
                        // The scene is given, so what is missing lies outside the step: the test
                        // calls Play without a second argument, and the progression has no game
                        // progression to ask about finished scenes.
                        SetField(step, "_sceneDataToCheck", engine::Ref<Quorvane::Core::SceneData>(t.scene));
                        return step;
                    },
                    "WaitForSceneFinishTarget 'step' belongs to a progression given no game progression"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
