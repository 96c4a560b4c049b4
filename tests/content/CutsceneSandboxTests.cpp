// The cut-scene sandbox's cut-scene from content: its timeline lasts 6 s and every track finds its object in the
// started scene (where the rig has let go of its cameras: the cut-scene camera is a root of its own by then).

#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/timeline/Timeline.h"
#include "engine/timeline/TimelinePlayback.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/tools/Autoplay/CutsceneAutoplays.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using CutsceneSandboxTest = ContentFixture;

TEST_F(CutsceneSandboxTest, TheCutsceneLastsSixSecondsAndBindsEveryTrackInItsScene)
{
    t.LoadScene(Quorvane::Tools::Autoplay::CutsceneAutoplays::SceneName);
    auto cutscene = engine::AssetDatabase::Current().Load<Quorvane::Level::Cutscenes::TimelineCutscene>(
        "level/cutscenes/SandboxCutscene");
    ASSERT_TRUE(cutscene->Timeline());
    EXPECT_DOUBLE_EQ(cutscene->Duration(), 6.0);
    engine::TimelinePlayback playback;
    EXPECT_NO_THROW(playback.Play(*cutscene->Timeline(), *t->Scenes().ActiveScene())) << t.DumpLogs();
    EXPECT_TRUE(playback.IsPlaying());
}

} // namespace
} // namespace QuorvaneTests
