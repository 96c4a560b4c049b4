// A step missing what it cannot work without stops the scene's start with an error naming the step and the gap.

#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"
#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::CompleteJobStateProgressionTarget;
using Quorvane::Level::Progression::CraftItemProgressionTarget;

class MissingReferenceTest;

struct MissingCase
{
    const char* name;
    // A level whose locator holds nothing.
    bool bareLevel;
    std::function<ProgressTarget&(MissingReferenceTest&)> make;
    const char* message;
};

class MissingReferenceTest : public TargetsTest, public ::testing::WithParamInterface<MissingCase>
{
public:
    template <class T> T& Make() { return MakeTarget<T>("step"); }
    WorldResourceType& Wood() { return wood; }

protected:
    void StartBareLevel()
    {
        Start();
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
    EXPECT_THROW(Play({{{&step}}}), std::logic_error);
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Error, c.message)) << Logs();
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Error, "'step'")) << Logs();
}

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
                        SetField(step, "_resourceToCraft", engine::Ref<WorldResourceType>(t.Wood()));
                        return step;
                    },
                    "found no main meta storage"},
        MissingCase{"JobWithoutState", false,
                    [](MissingReferenceTest& t) -> ProgressTarget& { return t.Make<CompleteJobStateProgressionTarget>(); },
                    "CompleteJobStateProgressionTarget 'step' has no _jobStateToComplete"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
