// Each step kind and switch without a reference it can't work without stops the run at its start, naming what
// is missing.

#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Raid/DisableArrowsWhenActive.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/HireCrafterProgressionTarget.h"
#include "game/level/Progression/Targets/KillCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/KillSquadProgressionTarget.h"
#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"
#include "game/level/Progression/Targets/SaveWarriorCageProgressionTarget.h"
#include "game/level/Progression/Targets/TalkToCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/UpgradeCharacterProgressionTarget.h"
#include "game/level/Progression/UpgradeFixes/AddWarriorIfCompletedHireTarget.h"
#include "game/level/Progression/UpgradeFixes/CompleteSceneIfTargetActive.h"
#include "game/level/Progression/UpgradeFixes/HideTargetIfActiveOther.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Level::Progression;

// Builds steps, switches and repairs with one needed reference left out and expects each to stop
// the run with an error naming the object and the field. Steps are made by MakeWithout and fail
// inside Play; switches and repairs are put on a plain object and fail in the first stepped frame.
// Tables pair each kind and left-out field with the exact message, and every row runs between its
// own Start and Stop. Both the exception and the log entry are checked, since the exception's type
// alone wouldn't tell which reference was missed.
class MissingReferenceTest : public CharacterStepsTest
{
protected:
    // A step of the kind with everything but the field left out.
    ProgressTarget& MakeWithout(const std::string& kind, const std::string& without)
    {
        if (kind == "reach")
            return MakeStep<GetToPointProgressTarget>(kind);
        if (kind == "kill")
            return MakeStep<KillCharacterProgressionTarget>(kind);
        if (kind == "chest")
            return MakeStep<OpenChestProgressionTarget>(kind);
        if (kind == "hire")
            return MakeStep<HireCharacterProgressionTarget>(kind);
        if (kind == "upgrade")
            return MakeStep<UpgradeCharacterProgressionTarget>(kind);
        if (kind == "squad")
            return MakeStep<KillSquadProgressionTarget>(kind);
        if (kind == "cage")
            return MakeStep<SaveWarriorCageProgressionTarget>(kind);
        if (kind == "crafter")
        {
            // Needs three things, so the two not under test are filled in. Otherwise an earlier
            // check could fail first and log a different message.
            auto& crafter = MakeStep<HireCrafterProgressionTarget>(kind);
            if (without != "_characterProvider")
                SetField(
                    crafter, "_characterProvider",
                    engine::Ref(Scene()
                                    .CreateGameObject("Baker")
                                    .AddComponent<Quorvane::Level::Cutscenes::CharacterProviderCraftBenchWorker>()));
            if (without != "_playerTrigger")
                SetField(crafter, "_playerTrigger", engine::Ref(MakeTrigger("CrafterTrigger", Away)));
            // The word "kind" makes this a label of the table and not a field name. Leaving the
            // whole field at its default also leaves it without a resource type, which is what the
            // message reports.
            if (without != "_requiredResources kind")
                SetField(crafter, "_requiredResources",
                         Quorvane::WorldResources::ResourcesAmountData(
                             2, engine::AssetDatabase::Current()
                                    .Load<Quorvane::WorldResources::WorldResourceType>("economy/Wood")
                                    .Get()));
            return crafter;
        }
        // Reached by any kind not matched above, so a misspelt one in the table would build a talk
        // step and fail on the message.
        auto& step = MakeStep<TalkToCharacterProgressionTarget>(kind);
        if (without != "_characterProvider")
            SetField(step, "_characterProvider",
                     engine::Ref<Quorvane::Level::Cutscenes::CharacterProviderBase>(
                         MakeCharacter("Characters/Worker", Away)));
        if (without != "_dialog")
            SetField(step, "_dialog", engine::Ref<Quorvane::Dialogs::DialogData>(&dialog));
        if (without != "_targetTrigger")
            SetField(step, "_targetTrigger", engine::Ref<PlayerTrigger>(MakeTrigger("TalkTrigger", Away)));
        return step;
    }

    Quorvane::Dialogs::DialogData dialog;
};

TEST_F(MissingReferenceTest, AStepWithoutAReferenceItNeedsIsAConfigurationErrorNamingIt)
{
    struct Case
    {
        const char* kind;
        const char* without;
        const char* message;
    };
    // The texts are matched against the log, so changing a message, class name or field name in
    // the game code means changing its row. A new required reference needs a row here and, for
    // kinds filled in by MakeWithout, a branch there.
    const Case cases[] = {
        {"reach", "_playerTrigger", "GetToPointProgressTarget 'reach' has no _playerTrigger"},
        {"kill", "_character", "KillCharacterProgressionTarget 'kill' has no _character"},
        {"chest", "_chestToOpen", "OpenChestProgressionTarget 'chest' has no _chestToOpen"},
        {"talk", "_characterProvider", "TalkToCharacterProgressionTarget 'talk' has no _characterProvider"},
        {"talk", "_dialog", "TalkToCharacterProgressionTarget 'talk' has no _dialog"},
        {"talk", "_targetTrigger", "TalkToCharacterProgressionTarget 'talk' has no _targetTrigger"},
        {"hire", "_characterProvider", "HireCharacterProgressionTarget 'hire' has no _characterProvider"},
        {"upgrade", "_characterProvider", "UpgradeCharacterProgressionTarget 'upgrade' has no _characterProvider"},
        {"squad", "_squadToKill", "KillSquadProgressionTarget 'squad' has no _squadToKill"},
        {"cage", "_saveWarriorZone", "SaveWarriorCageProgressionTarget 'cage' has no _saveWarriorZone"},
        {"crafter", "_characterProvider", "HireCrafterProgressionTarget 'crafter' has no _characterProvider"},
        {"crafter", "_playerTrigger", "HireCrafterProgressionTarget 'crafter' has no _playerTrigger"},
        {"crafter", "_requiredResources kind", "HireCrafterProgressionTarget 'crafter' has no _requiredResources kind"},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure's output, as all rows share the same expectations below.
        SCOPED_TRACE(c.message);
        Start();
        ProgressTarget& step = MakeWithout(c.kind, c.without);
        // Thrown by Play itself, before any frame is stepped.
        EXPECT_THROW(Play({&step}), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, c.message)) << t->DumpLogs();
        // Each row ends its own run, so the next Start begins without the step that has just
        // failed.
        Stop();
    }
}

// These components are no progression steps and no progression is played here; they only need to
// exist on an object when the first frame comes.
TEST_F(MissingReferenceTest, ASwitchOrRepairWithoutAReferenceItNeedsStopsTheRunAtItsFirstFrame)
{
    struct Case
    {
        const char* kind;
        const char* without;
        const char* message;
    };
    const Case cases[] = {
        {"arrows", "_progressionTarget", "DisableArrowsWhenActive 'Switch' has no _progressionTarget"},
        {"warrior", "_hireProgressionTarget", "AddWarriorIfCompletedHireTarget 'Switch' has no _hireProgressionTarget"},
        {"scene", "_targetToCheck", "CompleteSceneIfTargetActive 'Switch' has no _targetToCheck"},
        {"scene", "_sceneToComplete", "CompleteSceneIfTargetActive 'Switch' has no _sceneToComplete"},
        {"hide", "_targetToCheck", "HideTargetIfActiveOther 'Switch' has no _targetToCheck"},
        {"hide", "_targetToHide", "HideTargetIfActiveOther 'Switch' has no _targetToHide"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        Start();
        // This name is the one quoted in every message of the table.
        engine::GameObject& object = Scene().CreateGameObject("Switch");
        // Copied into strings so that the comparisons below look at the text; comparing the
        // table's char pointers with literals would compare addresses.
        const std::string kind = c.kind;
        const std::string without = c.without;
        // A working target for the fields that are not under test. HandStep is enough because the
        // repairs take any ProgressTarget.
        const engine::Ref<ProgressTarget> step(Scene().CreateGameObject("Step").AddComponent<HandStep>());
        if (kind == "arrows")
            object.AddComponent<Raid::DisableArrowsWhenActive>();
        else if (kind == "warrior")
            object.AddComponent<UpgradeFixes::AddWarriorIfCompletedHireTarget>();
        else if (kind == "scene")
        {
            // Two references are needed, so each row fills the other one: leaving out
            // _sceneToComplete still sets _targetToCheck, and the error can only be about the
            // scene.
            auto& repair = object.AddComponent<UpgradeFixes::CompleteSceneIfTargetActive>();
            if (without != "_targetToCheck")
                SetField(repair, "_targetToCheck", step);
            if (without != "_sceneToComplete")
                SetField(repair, "_sceneToComplete",
                         engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>("scenes/RaidCamp"));
        }
        else
        {
            // Also the branch for any kind not named above, so in this table it serves "hide".
            auto& repair = object.AddComponent<UpgradeFixes::HideTargetIfActiveOther>();
            // Picks the field to fill, not the one to leave out: with _targetToCheck missing, the
            // step goes into _targetToHide, and the other way round.
            SetField(repair, without == "_targetToCheck" ? "_targetToHide" : "_targetToCheck", step);
        }
        // Adding the component raises nothing by itself; the missing reference is found when the
        // frame runs.
        EXPECT_THROW(t->Step(), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, c.message)) << t->DumpLogs();
        Stop();
    }
}

} // namespace
} // namespace QuorvaneTests
