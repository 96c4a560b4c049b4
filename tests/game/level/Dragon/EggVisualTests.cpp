// The egg's size along its listed steps, its cut-scene and its widget.

#include "engine/physics/CapsuleCollider.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "tests/game/level/Dragon/EggFixture.h"

namespace QuorvaneTests
{
namespace
{

class EggVisualTest : public EggFixture
{
protected:
    EggVisualTest() { Start(); }

    // The model grows from 0.6 with no step done to 1.0 with all of them: 1 of 3 gives about
    // 0.733.
    static float ScaleAt(float progress) { return 0.6f + 0.4f * progress; }
    std::string State() const
    {
        // The amplitude is printed with six decimals, so expected texts must say "0.000000" or
        // "4.000000".
        return std::string(playerInput->InputIsEnabled() ? "input free" : "input blocked") + ", " +
               std::to_string(audio->played.size()) + " sounds, shake " + std::to_string(camera->shake.Amplitude());
    }
};

TEST_F(EggVisualTest, TheEggStartsAtTheSizeOfItsOpenedShareOfTheListedSteps)
{
    struct Case
    {
        int listed;
        int opened;
        float progress;
    };
    // The last case lists no step: progress is 0, not a division by zero, yet all targets count as
    // completed, since 0 equals 0.
    for (const Case& c :
         {Case{3, 1, 1.0f / 3.0f}, Case{3, 0, 0.0f}, Case{3, 3, 1.0f}, Case{2, 1, 0.5f}, Case{0, 0, 0.0f}})
    {
        SCOPED_TRACE(std::to_string(c.opened) + " of " + std::to_string(c.listed));
        // `steps` is emptied by Start alone, so it gathers the steps of all cases here and an
        // index would not match the current egg.
        DragonEgg& made = MakeEgg(c.listed, c.opened);
        EXPECT_FLOAT_EQ(made.NormalizedEggProgress(), c.progress);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FLOAT_EQ(Model().LocalScale()[axis], ScaleAt(c.progress));
        EXPECT_FLOAT_EQ(Widget().GrowProgressBar().Fill(), c.progress);
        EXPECT_EQ(made.AllTargetsCompleted(), c.opened == c.listed);
        // Destroyed and given a frame, so that the next case does not share the scene with this
        // egg.
        engine::Object::Destroy(made.GetGameObject());
        t->Step();
    }
}

TEST_F(EggVisualTest, ACompletedListedStepGrowsTheEggInHalfASecondWithItsCutScene)
{
    DragonEgg& made = MakeEgg(3, 1);
    // Progress goes from 1/3 to 2/3, so the scale goes from about 0.733 to 0.867. It is read at
    // 0.25 s, on the way, and at 0.55 s, just past the half second.
    steps[1]->CompleteTarget();
    EXPECT_TRUE(made.EggVisual().IsPlayingCutScene());
    Seconds(0.25);
    const float midway = Model().LocalScale().x;
    EXPECT_GT(midway, ScaleAt(1.0f / 3.0f));
    EXPECT_LT(midway, ScaleAt(2.0f / 3.0f));
    Seconds(0.3);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_FLOAT_EQ(Model().LocalScale()[axis], ScaleAt(2.0f / 3.0f));
    EXPECT_FALSE(made.EggVisual().GrowAnimation()->Enabled()) << "no per-frame work once grown";
    EXPECT_NEAR(Widget().GrowProgressBar().Fill(), 2.0f / 3.0f, 1e-4f);
    EXPECT_FALSE(made.EggTimer().IsRunning()) << "one step is still open";
}

TEST_F(EggVisualTest, TheCutSceneShowsTheEggThenItsEffectsAtTwoSecondsAndGivesTheHeroBackAtFour)
{
    DragonEgg& made = MakeEgg(2, 0);
    int callbacks = 0;
    int ended = 0;
    made.EggVisual().CutSceneEnded.Subscribe([&] { ++ended; });
    // Called directly, without completing a step, so the cut-scene and its callback are tested
    // apart from the growth. The checks below fall at 1.9, 2.1, 3.9 and 4.1 s.
    made.UpgradeEgg([&] { ++callbacks; });
    EXPECT_EQ(journal, EggJournal{"follow CameraLookTarget"});
    EXPECT_FLOAT_EQ(camera->RequestedFov(), 30.0f) << "the egg's close view";
    EXPECT_EQ(State(), "input blocked, 0 sounds, shake 0.000000");
    Seconds(1.9);
    EXPECT_EQ(State(), "input blocked, 0 sounds, shake 0.000000");
    Seconds(0.2);
    EXPECT_EQ(State(), "input blocked, 1 sounds, shake 4.000000") << "particles, sound and shake at 2 s";
    Seconds(1.8);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(journal.size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(State(), "input free, 1 sounds, shake 4.000000");
    EXPECT_EQ(journal, (EggJournal{"follow CameraLookTarget", "follow the hero"}));
    EXPECT_FLOAT_EQ(camera->RequestedFov(), 60.0f) << "back to the default view";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(made.EggVisual().IsPlayingCutScene());
}

TEST_F(EggVisualTest, ASecondCutSceneRestartsFromItsFirstStepKeepingTheHeroBlockedUntilItEnds)
{
    DragonEgg& made = MakeEgg(3, 0);
    int first = 0;
    int second = 0;
    int ended = 0;
    made.EggVisual().CutSceneEnded.Subscribe([&] { ++ended; });
    made.UpgradeEgg([&] { ++first; });
    Seconds(1.0);
    // Restarted at 1 s, the scene now has its effects due at 3 s and its end at 5 s; the checks
    // fall at 2.9, 3.1, 4.9 and 5.1 s.
    made.UpgradeEgg([&] { ++second; });
    EXPECT_EQ(playerInput->blockers, 1) << "blocked once by the one egg";
    Seconds(1.9);
    EXPECT_TRUE(audio->played.empty()) << "the effects wait 2 s from the restart";
    Seconds(0.2);
    EXPECT_EQ(audio->played.size(), 1u);
    Seconds(1.8);
    EXPECT_FALSE(playerInput->InputIsEnabled()) << "4 s after the first start, 3 after the restart";
    Seconds(0.2);
    EXPECT_TRUE(playerInput->InputIsEnabled());
    EXPECT_EQ(playerInput->blockers, 0);
    // The restart drops the first callback for good: the second runs once, and the end is reported
    // once for both starts.
    EXPECT_EQ((std::vector<int>{first, second, ended}), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(journal, (EggJournal{"follow CameraLookTarget", "follow CameraLookTarget", "follow the hero"}));
}

TEST_F(EggVisualTest, TheWidgetsPanelShowsWithTheHeroOrAlwaysOnceAskedAndStaysWhileHeIsThere)
{
    MakeEgg(2, 0);
    Quorvane::UI::World::DragonEggUI& widget = Widget();
    EXPECT_FALSE(widget.LabelShown());
    EXPECT_FALSE(widget.OpenMessageActive());
    // Found by its name under the prefab's widget, so renaming that child breaks this lookup.
    auto& trigger = *widget.GetGameObject()
                         .GetTransform()
                         .Find("Trigger")
                         ->GetGameObject()
                         .GetComponent<Quorvane::Triggers::PlayerTrigger>();
    engine::Collider& body = hero->GetGameObject().AddComponent<engine::CapsuleCollider>();
    trigger.OnTriggerEnter(body);
    EXPECT_TRUE(widget.LabelShown());
    widget.SetAlwaysShow(false);
    EXPECT_TRUE(widget.LabelShown()) << "kept while the hero stands there";
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

TEST_F(EggVisualTest, AnEggWithoutItsVisualTimerOrWidgetStopsTheRunNamingTheField)
{
    for (const char* field : {"_eggVisual", "_eggTimer", "_eggUI"})
    {
        SCOPED_TRACE(field);
        // Placed but not constructed, because the missing field has to be reported by Construct
        // itself.
        DragonEgg& made = PlaceEgg(1, 0);
        made.GetGameObject().SetName("Egg");
        // The three fields hold references of different types, so each needs an empty reference of
        // its own type.
        if (std::string(field) == "_eggVisual")
            SetField(made, field, engine::Ref<DragonEggVisual>());
        else if (std::string(field) == "_eggTimer")
            SetField(made, field, engine::Ref<EggTimer>());
        else
            SetField(made, field, engine::Ref<Quorvane::UI::World::DragonEggUI>());
        // Leaves just the messages of the Construct call below to be searched.
        t->Logs().Clear();
        EXPECT_THROW(made.Construct(*hero, *camera, *playerInput, *audio, *save), std::logic_error);
        EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, "DragonEgg 'Egg' has no " + std::string(field)))
            << t->DumpLogs();
    }
}

} // namespace
} // namespace QuorvaneTests
