// Each step kind and switch without a reference it can't work without stops the run at its start, naming what
// is missing.

#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Raid/DisableArrowsWhenActive.h"
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"
#include "game/level/Progression/Targets/KillCharacterProgressionTarget.h"
#include "game/level/Progression/Targets/OpenChestProgressionTarget.h"
#include "game/level/Progression/Targets/TalkToCharacterProgressionTarget.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::Level::Progression;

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
    const Case cases[] = {
        {"reach", "_playerTrigger", "GetToPointProgressTarget 'reach' has no _playerTrigger"},
        {"kill", "_character", "KillCharacterProgressionTarget 'kill' has no _character"},
        {"chest", "_chestToOpen", "OpenChestProgressionTarget 'chest' has no _chestToOpen"},
        {"talk", "_characterProvider", "TalkToCharacterProgressionTarget 'talk' has no _characterProvider"},
        {"talk", "_dialog", "TalkToCharacterProgressionTarget 'talk' has no _dialog"},
        {"talk", "_targetTrigger", "TalkToCharacterProgressionTarget 'talk' has no _targetTrigger"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        Start();
        ProgressTarget& step = MakeWithout(c.kind, c.without);
        EXPECT_THROW(Play({&step}), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, c.message)) << t->DumpLogs();
        Stop();
    }
}

TEST_F(MissingReferenceTest, AnArrowSwitchWithoutItsStepStopsTheRunAtItsFirstFrame)
{
    Start();
    Scene().CreateGameObject("Switch").AddComponent<Raid::DisableArrowsWhenActive>();
    EXPECT_THROW(t->Step(), std::logic_error);
    EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, "DisableArrowsWhenActive 'Switch' has no _progressionTarget"))
        << t->DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
