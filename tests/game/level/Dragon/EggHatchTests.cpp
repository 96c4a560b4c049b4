// Hatching the egg: the point that opens with the timer, the floating "GROW DRAGON" button, the press and what
// follows it, and the visits after the hatching.

#include "engine/core/Clock.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonFeedData.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "tests/game/level/Dragon/EggFixture.h"

namespace QuorvaneTests
{
namespace
{

// Sets up a whole hatching visit in one call, then drives it by hand: trigger events bring the
// hero in and out, a press on the floating window hatches the egg, and stepped time lets the
// camera showings run. Visit comes first in a test, as it creates the engine and fills the
// pointers below, and it writes the saved state before the objects that depend on it. Results are
// read from the button's text, active flags, the save and the shared camera journal.
class EggHatchTest : public EggFixture
{
protected:
    using DragonEggOpener = Quorvane::Environment::MainCity::DragonEggOpener;
    using FloatingWindowsCanvas = Quorvane::UI::FloatingWindows::FloatingWindowsCanvas;

    // The city with the egg (no step listed), its point and the look choice; `timeRunOut` starts the visit
    // after the timer ran out, `hatched` after the egg hatched; `withButton` gives the main canvas its floating
    // windows.
    void Visit(bool timeRunOut, bool hatched = false, bool withButton = true)
    {
        Start();
        if (timeRunOut)
        {
            // Both keys go in before MakeEgg starts the timer from them: 86399 s is the timer's
            // full length and the current ticks leave nothing to catch up, so it is finished from
            // its first moment.
            CityScope().SaveInt("egg_passed_time", 86399);
            CityScope().SaveLong("egg_last_saving_time", engine::Clock::UtcNowTicks());
        }
        // Written before the dragon is constructed with the save system, so a hatched visit finds
        // it in place. Unlike the timer's two keys it lives in the global scope.
        save->GlobalScope().SaveBool("egg_raised", hatched);
        engine::Scene& scene = Scene();
        dragon = &scene.CreateGameObject("PlayerDragon").AddComponent<Quorvane::Dragon::GlobalPlayerDragon>();
        // The game's own dragon, skins and feed table.
        engine::AssetDatabase& content = engine::AssetDatabase::Current();
        SetField(*dragon, "_dragonPrefab",
                 engine::Ref<Quorvane::Characters::Character>(
                     content.LoadPrefab("Characters/Dragon").GetComponent<Quorvane::Characters::Character>()));
        SetField(*dragon, "_dragonFeedData",
                 engine::Ref<Quorvane::Dragon::DragonFeedData>(
                     content.Load<Quorvane::Dragon::DragonFeedData>("characters/dragon/FeedData").Get()));
        std::vector<engine::Ref<Quorvane::Characters::Visual::DragonVisualData>> skins;
        for (const char* skin : {"characters/dragon/Green", "characters/dragon/Red", "characters/dragon/Black"})
            skins.emplace_back(content.Load<Quorvane::Characters::Visual::DragonVisualData>(skin).Get());
        SetField(*dragon, "_possibleVisuals", skins);
        dragon->Construct(*save, changer);
        dragon->Initialize();
        auto& highlighter = scene.CreateGameObject("Highlighter").AddComponent<JournalHighlighter>();
        highlighter.camera = camera;
        engine::GameObject& canvasObject = scene.CreateGameObject("MainCanvas");
        // Null for a visit without floating windows; Button must not be called then, as it reads
        // through this pointer.
        windows = withButton ? &scene.CreateGameObject("Floating", &canvasObject.GetTransform())
                                    .AddComponent<FloatingWindowsCanvas>()
                             : nullptr;
        auto& canvas = canvasObject.AddComponent<Quorvane::UI::MainCanvas>();
        selection = &scene.CreateGameObject("LookChoice").AddComponent<Quorvane::DragonVisualSelection>();
        SetField(*selection, "_cameraLookTarget",
                 engine::Ref<engine::Transform>(scene.CreateGameObject("DragonLookTarget").GetTransform()));

        // With no step listed the timer runs from this call, or is finished at once when the keys
        // above say so. The egg must exist before the point, which is parented to it and
        // constructed with it.
        MakeEgg(0, 0);
        engine::GameObject& point = scene.CreateGameObject("HatchPoint", &egg->GetTransform());
        engine::GameObject& triggerObject = scene.CreateGameObject("HatchTrigger", &point.GetTransform());
        trigger = &triggerObject.AddComponent<Quorvane::Triggers::PlayerTrigger>();
        opener = &point.AddComponent<DragonEggOpener>();
        // Set before Initialize, because the opener's start already decides whether this trigger's
        // object is active: off while the timer runs or after the hatching, on once the time is
        // out.
        SetField(*opener, "_trigger", engine::Ref<Quorvane::Triggers::PlayerTrigger>(*trigger));
        opener->Construct(*egg, windows, *dragon, *selection);
        opener->Initialize();
        selection->Construct(highlighter, *hero, canvas, *dragon);
        selection->Initialize();
        // Enter and Leave hand this collider to the trigger directly, so the hero need not move
        // and no physics step is needed.
        body = &hero->GetGameObject().AddComponent<engine::CapsuleCollider>();
        journal.clear();
    }

    void Enter() { trigger->OnTriggerEnter(*body); }
    void Leave() { trigger->OnTriggerExit(*body); }
    std::string Button() const
    {
        if (!windows->SimpleButtonShown())
            return "no button";
        const engine::Transform* target = windows->SimpleButtonTarget();
        return windows->SimpleButtonMessage() + " over " + (target ? target->GetGameObject().Name() : "nothing");
    }

    Quorvane::Dragon::GlobalPlayerDragon* dragon = nullptr;
    FloatingWindowsCanvas* windows = nullptr;
    Quorvane::DragonVisualSelection* selection = nullptr;
    Quorvane::Triggers::PlayerTrigger* trigger = nullptr;
    DragonEggOpener* opener = nullptr;
    engine::Collider* body = nullptr;
};

TEST_F(EggHatchTest, ThePointOpensWhenTheTimerRunsOutAndItsButtonFollowsTheHeroInAndOut)
{
    Visit(false);
    EXPECT_FALSE(opener->IsOpen());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf()) << "shut while the egg hatches";
    // No frame is stepped after this call, so the point has to open within it, not in a later
    // update.
    egg->EggTimer().CompleteTimer();
    EXPECT_TRUE(opener->IsOpen());
    EXPECT_TRUE(trigger->GetGameObject().ActiveSelf());
    Enter();
    EXPECT_EQ(Button(), "GROW DRAGON over HatchPoint");
    Leave();
    EXPECT_EQ(Button(), "no button");
    Enter();
    EXPECT_EQ(Button(), "GROW DRAGON over HatchPoint") << "shown again on a new entry";
}

TEST_F(EggHatchTest, AVisitAfterTheTimerRanOutFindsThePointOpenAtOnce)
{
    Visit(true);
    // The timer was finished before the opener was initialised, so the open state has to come from
    // the opener's own start.
    EXPECT_TRUE(opener->IsOpen());
    Enter();
    EXPECT_EQ(Button(), "GROW DRAGON over HatchPoint");
}

TEST_F(EggHatchTest, PressingTheButtonHatchesTheEggAndShowsTheDragonAtZeroOneAndTwoSeconds)
{
    Visit(true);
    Enter();
    windows->PressSimpleButton();
    // The checks down to the next Step belong to the moment of the press: button, widget and
    // trigger go and the cut-scene begins without waiting for a frame.
    EXPECT_EQ(Button(), "no button");
    EXPECT_FALSE(Widget().GetGameObject().ActiveSelf()) << "the widget goes with the press";
    EXPECT_FALSE(Widget().AlwaysShow());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    EXPECT_TRUE(egg->EggVisual().IsPlayingCutScene());
    t->Step();
    EXPECT_TRUE(dragon->EggRaised());
    EXPECT_EQ(save->GlobalScope().GetBool("egg_raised", false), true);
    EXPECT_FALSE(Model().GetGameObject().ActiveSelf()) << "the egg's model is gone";
    // The egg's cut-scene aims the camera first, then the look choice makes the first of its three
    // showings.
    EXPECT_EQ(journal, (EggJournal{"follow CameraLookTarget", "follow DragonLookTarget"}));
    // The time since the press now runs to about 0.95, 1.05, 2.05 and 5.05 s: either side of the
    // second showing, past the third, and past the cut-scene's end at 4 s.
    Seconds(0.95);
    EXPECT_EQ(journal.size(), 2u);
    Seconds(0.1);
    EXPECT_EQ(journal.back(), "follow DragonLookTarget");
    EXPECT_EQ(journal.size(), 3u);
    Seconds(1.0);
    EXPECT_EQ(journal.size(), 4u) << "the third at 2 s";
    Seconds(3.0);
    EXPECT_EQ(journal.size(), 5u) << "then the egg's cut-scene hands the camera back to the hero";
    EXPECT_EQ(journal.back(), "follow the hero");
}

TEST_F(EggHatchTest, AVisitAfterTheHatchingShowsNeitherEggNorWidgetAndThePointStaysShut)
{
    // The timer has run out here too, so the point is shut because of the saved hatching and not
    // because time is left.
    Visit(true, true);
    EXPECT_FALSE(Model().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Widget().GetGameObject().ActiveSelf());
    EXPECT_FALSE(trigger->GetGameObject().ActiveSelf());
    EXPECT_FALSE(opener->IsOpen());
    Seconds(5.0);
    EXPECT_TRUE(journal.empty()) << "no ready-to-hatch showing";
}

TEST_F(EggHatchTest, AMainCanvasWithoutFloatingWindowsLeavesTheEggWithoutButtonAfterOneWarning)
{
    // With the time run out the point is open, so the entry below reaches the case where a button
    // would be shown.
    Visit(true, false, false);
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Warning), 2) << "the other: the look choice without its opener\n"
                                                          << t->DumpLogs();
    EXPECT_TRUE(
        t->HasLogContaining(engine::LogLevel::Warning, "DragonEggOpener 'HatchPoint' finds no floating windows"));
    EXPECT_TRUE(opener->IsOpen());
    Enter();
    EXPECT_EQ(t->CountLogs(engine::LogLevel::Error), 0) << t->DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
