// Every scene of the build, loaded from content as the game loads it, settles and then runs frame after frame
// without allocating. Frames in which the save system writes to the store are left out (a save builds its texts,
// also when the store then finds nothing changed), and so are those in which the maker's SDK, started by the boot
// scene, sends an event (its record is built as it goes); a scene that moves on to another is followed until the one
// it lands in has settled.

#include "ContentFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/serialize/ProjectSettings.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

using engine::testing::AllocationCounter;

// A scene has settled once no load is pending and the active scene has stayed the same for this long.
constexpr int kSettledFrames = 120;
// A scene that plays a scripted start settles once the script is over: WorldSandbox completes its two steps at 1 s
// and 3 s, and its construction ends before 7 s. BossSandbox's fight warms up once every ability has run (the
// blast, the last of them, by 14 s); its measured window then holds a flask throw. AiSandbox settles once its fight
// is over (within a minute) and its carrier has paid the workshop (within 10 s): a death or an opening is no steady
// frame.
int SettledFramesOf(const std::string& scene)
{
    if (scene == "BossSandbox")
        return 20 * 60;
    if (scene == "AiSandbox")
        return 70 * 60;
    // EnvironmentSandbox's clock completes its door's step at 2 s and plays its cut-scene from 6 s to 7 s; its
    // measured window then holds the rain, the swinging rope and the door opening for its worker.
    if (scene == "EnvironmentSandbox")
        return 8 * 60;
    // MainCity over a fresh store plays its opening: the hero lies knocked out for 2 s and gets up for 1 s.
    if (scene == "MainCity")
        return 4 * 60;
    return scene == "WorldSandbox" ? 8 * 60 : kSettledFrames;
}
// A scene that never settles within this many frames is a failure of its own.
constexpr int kMaxSettleFrames = 4'800;
constexpr int kMeasuredFrames = 240;

class SteadyFramesTest : public QuorvaneTests::ContentFixture
{
protected:
    SteadyFramesTest() : _store(std::dynamic_pointer_cast<engine::MemoryPrefsBackend>(t.PrefsBackend())) {}

    // Steps until the scene, or the one it moved on to, has settled; returns its name, or "" when none did.
    std::string Settle()
    {
        std::string current = t->Scenes().ActiveSceneName();
        int unchanged = 0;
        for (int frame = 0; frame < kMaxSettleFrames; ++frame)
        {
            t.Step();
            const std::string now = t->Scenes().ActiveSceneName();
            if (t->Scenes().IsLoading() || now != current)
            {
                current = now;
                unchanged = 0;
            }
            else if (++unchanged >= SettledFramesOf(current))
                return current;
        }
        return "";
    }

    int Commits() const { return _store->CommitCount(); }
    // A save waits to be made: the frame that makes it builds the texts, whether the store takes a change or not.
    static bool SaveIsPending()
    {
        const auto* saves = dynamic_cast<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem*>(
            Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>());
        return saves && saves->NeedSave();
    }
    int SdkEvents() { return t.NativePlugin().CountOf("SendEvent"); }

    std::shared_ptr<engine::MemoryPrefsBackend> _store;
};

TEST_F(SteadyFramesTest, EverySceneOfTheBuildRunsSteadyFramesWithoutAllocating)
{
    ASSERT_NE(_store, nullptr);
    ASSERT_FALSE(t->Project().Scenes().empty());
    for (const engine::SceneSettings& settings : t->Project().Scenes())
    {
        SCOPED_TRACE(settings.name);
        t.LoadScene(settings.name);
        const std::string landed = Settle();
        ASSERT_FALSE(landed.empty()) << "never settled";

        std::string allocating;
        int measured = 0;
        for (int frame = 0; frame < kMeasuredFrames; ++frame)
        {
            const int commits = Commits();
            const bool savePending = SaveIsPending();
            const int events = SdkEvents();
            AllocationCounter counter;
            t.Step();
            const std::size_t allocations = counter.Count();
            ASSERT_EQ(t->Scenes().ActiveSceneName(), landed) << "moved on while steady";
            if (Commits() != commits || (savePending && !SaveIsPending()))
                continue; // the save system wrote to the store, or built the texts it found unchanged
            if (SdkEvents() != events)
                continue; // the maker's SDK sent an event (its ping)
            ++measured;
            if (allocations != 0)
                allocating += " frame " + std::to_string(frame) + ": " + std::to_string(allocations) + ";";
        }
        EXPECT_GE(measured, kMeasuredFrames / 2) << "too many frames saved to be a steady state";
        EXPECT_EQ(allocating, "") << "in " << landed;
        ExpectQuiet(settings.name);
    }
    // The counter does see this program's allocations: a new object is one.
    AllocationCounter probe;
    t->Scenes().ActiveScene()->CreateGameObject("Probe");
    EXPECT_GT(probe.Count(), 0u);
}

} // namespace
