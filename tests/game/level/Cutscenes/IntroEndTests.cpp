/*
 * Checks the end of the intro, from the hero's hit on the water to the request for the next scene,
 * and the captured city shown in between. Two tests let the whole chain run and measure the time
 * between its steps; three others drive the captured city directly, two of them handing it a
 * recording double through Construct. Times are compared with a tolerance of one frame, because a
 * change is only noticed once a frame has been stepped. The last test builds bare scenes to check
 * the errors for missing fields.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "tests/game/combat/support/CombatStuffFakes.h"
#include "tests/game/core/support/StubCameraController.h"
#include "tests/game/level/Cutscenes/IntroPiecesFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using QuorvaneTests::IntroPieces;

namespace
{

// Notes every switch to a custom camera, with the frame it came in.
class CameraSwitchRecorder final : public QuorvaneTests::StubCameraController
{
public:
    // One recorded call: its arguments as they came, and the frame count at that moment.
    struct Switch
    {
        engine::VirtualCamera* camera;
        float blendTime;
        bool inheritLookTarget;
        std::int64_t frame;
    };
    void ActivateCustomCamera(engine::VirtualCamera& camera, float blendTime, bool inheritLookTarget) override
    {
        // Only records, so no camera changes. The frame is read inside the call, which lets a test
        // tell a switch in the next frame from one in the same frame.
        switches.push_back({&camera, blendTime, inheritLookTarget, engine::Time::FrameCount()});
    }
    std::vector<Switch> switches;
};

// A designer's animation that notes when it is set up and played.
class FlagProbe final : public GenericAnimations::GenericAnimation
{
public:
    // A count rather than a flag, so that a second set-up would show.
    int initialized = 0;
    // The time of each play in seconds since the start, on the same clock that the tests read for
    // their own starting points.
    std::vector<double> played;

protected:
    void PlayInternal() override { played.push_back(engine::Time::TimeSinceStartAsDouble()); }
    void StopInternal() override {}
    void InitializeInternal() override { ++initialized; }
    void SetDelayInternal(float) override {}
};

class IntroEndTest : public QuorvaneTests::IntroPiecesFixture
{
protected:
    // Makes the type name known to the scene loader before a test starts the intro, since the
    // objects in City() name "FlagProbe" as a component type.
    IntroEndTest() { t->Components().Register<FlagProbe>("FlagProbe"); }

    // The captured city with its flag, walking enemies, a swim speed of 1 and the given launch delays.
    IntroPieces City(const std::string& launchDelays = "")
    {
        IntroPieces pieces;
        // The two ids referred to here, "flag" and "walkingEnemies", are declared in the objects
        // below and have to match them. The launch delays are spliced in as raw JSON; when empty,
        // the whole field is left out and the component keeps its own value.
        pieces.capturedCityFields = R"("_swimSpeed": 1, "_flagAnimations": [{"ref": "flag"}],
          "_aliveWalkingEnemies": {"ref": "walkingEnemies"})" +
                                    (launchDelays.empty() ? "" : ", \"_delayBetweenLaunches\": " + launchDelays);
        pieces.objects = R"(  {"name": "Flag", "components": [{"type": "FlagProbe", "id": "flag"}]},
  {"name": "WalkingEnemies", "id": "walkingEnemies"},
)";
        return pieces;
    }

    // Both services are dereferenced unchecked, so these helpers may be used only once the project
    // services exist, which is after StartIntro.
    Core::ISceneChanger& Changer() { return *Core::ProjectServices::GetService<Core::ISceneChanger>(); }
    Core::TransitionUI& Overlay() { return *Core::ProjectServices::GetService<Core::TransitionUI>(); }
};

} // namespace

// The landing starts the end: 2 s later the black fade, the captured city once the screen is covered, and 5 s
// after that the next scene is asked for.
TEST_F(IntroEndTest, TheNextSceneIsAskedTwoSecondsTheFadeAndFiveSecondsAfterTheWaterHit)
{
    StartIntro(City());
    std::vector<std::string> requests;
    // Subscribed before the chain starts, so that a request made too early would be caught by the
    // check for an empty list further down.
    Changer().RequestedToLoadNewScene().Subscribe([&](const Core::SceneData& scene)
                                                  { requests.push_back(scene.SceneName()); });
    // Breaks the bridge directly, without the hero's entry and the strike's delay, and the water
    // hit follows with no frame between them.
    Bridge().DestroyBridge();
    Flying().HitWater();
    EXPECT_TRUE(End().EndStarted());

    // Measured from the water hit. The overlay has no current fade animation until the fade
    // begins; the 3 s is only the limit for waiting.
    const double toFade = StepUntil([&] { return static_cast<bool>(Overlay().CurrentFadeAnimation()); }, 3.0);
    EXPECT_NEAR(toFade, 2.0, t.FrameTime() + 1e-4);
    EXPECT_FALSE(End().ViewChanged());
    // The fade's own length is not fixed here. It must merely take some time, so the view may not
    // change at the moment the fade starts.
    const double fade = StepUntil([&] { return End().ViewChanged(); }, 3.0);
    EXPECT_TRUE(End().ViewChanged());
    EXPECT_GT(fade, 0.0);
    EXPECT_TRUE(CapturedCity().IsPlayerSwimming());
    EXPECT_TRUE(CapturedCity().IsCutsceneStarted());
    EXPECT_FALSE(Flying().IsActiveAndEnabled()) << "the fall's drift ends";
    EXPECT_TRUE(requests.empty());

    // Counted from the change of view, not from the water hit: the whole wait is 2 s, plus the
    // fade, plus 5 s.
    const double shown = StepUntil([&] { return !requests.empty(); }, 6.0);
    EXPECT_NEAR(shown, 5.0, t.FrameTime() + 1e-4);
    // Comparing the whole list also rules out a second request up to this point.
    EXPECT_EQ(requests, (std::vector<std::string>{"Sandbox"}));
    EXPECT_FALSE(t.HasLog(engine::LogLevel::Warning, "Trying To Change Scene During Scene Change! Operation Aborted"));
}

// A load already under way when the end asks drops the end's request.
TEST_F(IntroEndTest, ALoadAlreadyPendingDropsTheEndsRequest)
{
    StartIntro(City());
    std::vector<std::string> requests;
    Changer().RequestedToLoadNewScene().Subscribe([&](const Core::SceneData& scene)
                                                  { requests.push_back(scene.SceneName()); });
    // The bridge is not broken first here; the water hit alone is enough to start the end.
    Flying().HitWater();
    StepUntil([&] { return End().ViewChanged(); }, 6.0);
    ASSERT_TRUE(End().ViewChanged());
    // Puts the rival load at 4.9 s after the change of view, just before the end's own request at
    // 5 s. The 0.2 s stepped afterwards leads past it, to about 5.1 s.
    t.StepSeconds(4.9);
    Changer().LoadScene(*engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/SandboxFade"));
    t.StepSeconds(0.2);
    // The list shows that only the first load went through, and the warning shows that the end did
    // ask and was turned down.
    EXPECT_EQ(requests, (std::vector<std::string>{"SandboxFade"}));
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Warning, "Trying To Change Scene During Scene Change! Operation Aborted"))
        << t.DumpLogs();
}

// The city's view: a cut to the first camera, the next frame a 5 s blend to the second, look targets kept; the
// walking enemies show; the flags rise 4 s later.
TEST_F(IntroEndTest, TheCapturedCityCutsToItsFirstViewThenBlendsAndRaisesTheFlags)
{
    StartIntro(City());
    auto& rig = Object("Intro").AddComponent<CameraSwitchRecorder>();
    // Constructed anew with the recorder as its camera controller, so that the switches land in
    // it; the other three arguments are null in this test.
    CapturedCity().Construct(&rig, nullptr, nullptr, nullptr);
    auto& flag = *Object("Flag").GetComponent<FlagProbe>();
    // The flag was already set up once while the intro started, and the enemies are hidden until
    // the cut-scene is activated.
    EXPECT_EQ(flag.initialized, 1);
    EXPECT_FALSE(Object("WalkingEnemies").ActiveSelf());

    CapturedCity().StartPlayerSwimming(Hero());
    CapturedCity().ActivateCutscene();
    // Time and frame are read right after the activation with no step in between, so both belong
    // to the frame in which it started.
    const double started = engine::Time::TimeSinceStartAsDouble();
    const std::int64_t frame = engine::Time::FrameCount();
    EXPECT_TRUE(Object("WalkingEnemies").ActiveSelf());
    auto* start = Object("CityCameras/Start").GetComponent<engine::VirtualCamera>();
    auto* target = Object("CityCameras/Target").GetComponent<engine::VirtualCamera>();
    // No frame has been stepped yet, so the first switch has to happen inside ActivateCutscene
    // itself.
    ASSERT_EQ(rig.switches.size(), 1u);
    EXPECT_EQ(rig.switches[0].camera, start);
    EXPECT_EQ(rig.switches[0].blendTime, 0.0f);
    EXPECT_FALSE(rig.switches[0].inheritLookTarget);
    t.Step();
    ASSERT_EQ(rig.switches.size(), 2u);
    EXPECT_EQ(rig.switches[1].camera, target);
    EXPECT_EQ(rig.switches[1].blendTime, 5.0f);
    EXPECT_FALSE(rig.switches[1].inheritLookTarget);
    EXPECT_EQ(rig.switches[1].frame, frame + 1);

    // One frame and 3.9 s have now passed since the activation, still short of 4 s. The 0.2 s
    // after the check carries the time beyond it.
    t.StepSeconds(3.9);
    EXPECT_TRUE(flag.played.empty());
    t.StepSeconds(0.2);
    ASSERT_EQ(flag.played.size(), 1u);
    EXPECT_NEAR(flag.played[0] - started, 4.0, t.FrameTime() + 1e-4);
}

// The hero swims from the swim point, which moves on ahead of him: he drifts back along its forward direction
// in his own frame while it goes forward.
TEST_F(IntroEndTest, TheHeroSwimsBeforeTheCity)
{
    StartIntro(City());
    CapturedCity().StartPlayerSwimming(Hero());
    // The position right after the call, before any frame: the hero is placed at once, at x -20
    // and z 0.
    const engine::Vector3 placed = Hero().Position();
    EXPECT_NEAR(placed.x, -20.0f, 1e-4f);
    EXPECT_NEAR(placed.z, 0.0f, 1e-4f);
    t.StepSeconds(1.0);
    // At a swim speed of 1, one second moves each of them by 1 unit: the hero from z 0 to -1, the
    // swim point from 0 to 1.
    EXPECT_NEAR(Hero().Position().z, -1.0f, 1e-3f);
    EXPECT_NEAR(Object("SwimPoint").GetTransform().Position().z, 1.0f, 1e-3f);
}

// No fireball before the start; from it on one every 0.1 to 0.5 s, from the launch point to the land point,
// unrotated, at scale one, with no landing callback.
TEST_F(IntroEndTest, FireballsRainOnTheCityOnceItStarts)
{
    StartIntro(City());
    auto& creator = Object("Intro").AddComponent<QuorvaneTests::FakeCombatStuffCreator>();
    CapturedCity().Construct(nullptr, &creator, nullptr, nullptr);
    CapturedCity().StartPlayerSwimming(Hero());
    // Swimming alone must launch nothing. Two seconds is four times the longest gap between
    // fireballs, so a rain that had begun too early would show.
    t.StepSeconds(2.0);
    EXPECT_TRUE(creator.launches.empty());

    CapturedCity().ActivateCutscene();
    std::vector<double> times;
    // The first gap counts from the activation, so the first fireball has to keep within the same
    // limits as the later ones.
    double previous = engine::Time::TimeSinceStartAsDouble();
    for (int frame = 0; frame < 5 * 60; ++frame)
    {
        // The size before and after the step tells whether this frame launched something. Each
        // such frame adds one gap, measured from the previous one that did.
        const std::size_t before = creator.launches.size();
        t.Step();
        if (creator.launches.size() > before)
        {
            const double now = engine::Time::TimeSinceStartAsDouble();
            times.push_back(now - previous);
            previous = now;
        }
    }
    // Without this minimum, the two loops below would pass on empty lists.
    ASSERT_GE(times.size(), 10u);
    for (std::size_t i = 0; i < times.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_GE(times[i], 0.1 - 1e-4);
        // Only the upper limit allows for an extra frame: a launch that falls due between two
        // frames comes with the later one, which can lengthen a gap.
        EXPECT_LE(times[i], 0.5 + t.FrameTime() + 1e-4);
    }
    for (const QuorvaneTests::Launch& launch : creator.launches)
    {
        EXPECT_EQ(launch.kind, Environment::Projectiles::ProjectileType::Fireball);
        EXPECT_FLOAT_EQ(launch.start.y, 10.0f);
        EXPECT_FLOAT_EQ(launch.start.z, 50.0f);
        EXPECT_FLOAT_EQ(launch.target.z, 60.0f);
        // A unit quaternion whose w is 1 has no rotation, so this one component is enough to
        // check.
        EXPECT_FLOAT_EQ(launch.startRotation.w, 1.0f);
        EXPECT_FLOAT_EQ(launch.targetRotation.w, 1.0f);
        EXPECT_FLOAT_EQ(launch.scale.x, 1.0f);
        EXPECT_FALSE(static_cast<bool>(launch.onLanded));
    }
}

// A piece its designer left without what it cannot do without stops the scene with an error naming it and the field.
TEST_F(IntroEndTest, APieceWithoutItsPointsOrSceneNamesTheField)
{
    struct Case
    {
        const char* component;
        const char* fields;
        const char* error;
    };
    // Both captured city cases fill in every other reference they list, so the single absent one
    // is the field that the error names. One "Point" object serves as camera and as point, through
    // an id on its component and another on the object.
    const std::vector<Case> cases{
        {"BridgeFlyingPartsAnimation", "", "BridgeFlyingPartsAnimation 'Piece' has no _targetPoints"},
        {"CapturedCityCutscene",
         R"("_startCamera": {"ref": "camera"}, "_targetCamera": {"ref": "camera"}, "_playerSwimPoint": {"ref": "point"},
            "_boss": {"ref": "point"}, "_landPoints": [{"ref": "point"}])",
         "CapturedCityCutscene 'Piece' has no _launchPoints"},
        {"CapturedCityCutscene",
         R"("_startCamera": {"ref": "camera"}, "_targetCamera": {"ref": "camera"}, "_playerSwimPoint": {"ref": "point"},
            "_boss": {"ref": "point"}, "_launchPoints": [{"ref": "point"}])",
         "CapturedCityCutscene 'Piece' has no _landPoints"},
        {"IntroEnd", "", "IntroEnd 'Piece' has no _sceneToLoad"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        // Component type and fields are spliced into the scene's text, so each case gets a fresh
        // "Piece" with just that component. The project services are included because the IntroEnd
        // case needs the scene changer.
        t.LoadSceneFromJson(std::string(R"({"objects": [
          {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}},
          {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
            "_projectServices": {"ref": "projectServices"}}}]},
          {"name": "Point", "id": "point", "components": [{"type": "VirtualCamera", "id": "camera"}]},
          {"name": "Piece", "components": [{"type": ")") +
                                c.component + R"(", "id": "piece", "fields": {)" + c.fields + "}}]}]}",
                            "Bare", "Bare.json");
        engine::GameObject& piece = *t->Scenes().ActiveScene()->FindRoot("Piece");
        if (auto* parts = piece.GetComponent<BridgeFlyingPartsAnimation>())
        {
            EXPECT_THROW(parts->Initialize(), std::logic_error);
        }
        // Has to stay ahead of the IntroEnd branch, which adds a CapturedCityCutscene to the same
        // object; checked afterwards, that one would be found and initialised too.
        if (auto* city = piece.GetComponent<CapturedCityCutscene>())
        {
            EXPECT_THROW(city->Initialize(), std::logic_error);
        }
        if (auto* end = piece.GetComponent<IntroEnd>())
        {
            auto& player = piece.AddComponent<Characters::Player>();
            // IntroEnd already refuses in Construct, whereas the other two pieces throw from
            // Initialize. The added components are there only to fill its parameters.
            EXPECT_THROW(end->Construct(*Core::ProjectServices::GetService<Core::ISceneChanger>(),
                                        piece.AddComponent<PlayerFlyingCutscene>(),
                                        piece.AddComponent<CapturedCityCutscene>(), player, nullptr),
                         std::logic_error);
        }
        // The four error texts all differ, so a message logged by an earlier case cannot satisfy a
        // later one.
        EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, c.error)) << t.DumpLogs();
        // Clears the scene so that the next case can load its own under the same name.
        t->Scenes().UnloadAll();
    }
}
