// Real input reaches the hero: in a window of its own, the city's hero answers key events and a mouse drag on the
// joystick put into the window's SDL event queue (not the engine's scripted input driver). W walks him the way the
// camera looks, D to the camera's right, a drag up on the joystick the way the camera looks again; on each release
// he stops.

#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "tests/app/window/WindowedGame.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QuorvaneTests
{
namespace
{

class RealInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<WindowedGame>(ScreenSize{1280, 720});
        if (!game->Skip().empty())
            GTEST_SKIP() << game->Skip();
        ASSERT_NO_FATAL_FAILURE(game->Open());
        // The city past its opening: the hero walks at once.
        SeedTheMainCityOpeningDone((*game->t)->Module<engine::PrefsStore>());
        game->t->LoadScene("MainCity");
        game->t->StepSeconds(1.5);
        engine::GameObject* hero = (*game->t)->Scenes().ActiveScene()->FindRoot("Hero");
        ASSERT_NE(hero, nullptr);
        heroTransform = &hero->GetTransform();
    }
    void TearDown() override { game.reset(); }

    engine::Vector3 HeroAt() const { return heroTransform->Position(); }
    // The camera's forward and right along the ground.
    static engine::Vector3 Flat(engine::Vector3 v)
    {
        v.y = 0.0f;
        return engine::Vec::Normalized(v);
    }
    static engine::Vector3 CameraForward() { return Flat(engine::Camera::Main()->GetTransform().Forward()); }
    static engine::Vector3 CameraRight() { return Flat(engine::Camera::Main()->GetTransform().Right()); }

    // Steps `seconds` and checks that the hero went at least `least` units, within 25 degrees of `way`.
    void ExpectWalked(engine::Vector3 way, double seconds, const char* what)
    {
        const engine::Vector3 from = HeroAt();
        game->t->StepSeconds(seconds);
        const engine::Vector3 moved = HeroAt() - from;
        const float distance = engine::Vec::Magnitude(engine::Vector3{moved.x, 0.0f, moved.z});
        EXPECT_GT(distance, 1.0f) << what << ": he went " << distance << " units";
        if (distance > 0.0f)
        {
            EXPECT_GT(engine::Vec::Dot(Flat(moved), way), 0.9f)
                << what << ": he went (" << moved.x << ", " << moved.z << "), the camera shows (" << way.x << ", "
                << way.z << ")";
        }
    }
    // After a moment to slow down, he stands.
    void ExpectStopped(const char* what)
    {
        game->t->StepSeconds(0.6);
        const engine::Vector3 from = HeroAt();
        game->t->StepSeconds(0.5);
        EXPECT_LT(engine::Vec::Distance(HeroAt(), from), 0.05f) << what;
    }

    std::unique_ptr<WindowedGame> game;
    engine::Transform* heroTransform = nullptr;
};

TEST_F(RealInputTest, KeysWalkTheHeroTheWayTheCameraShowsAndHeStopsOnRelease)
{
    const engine::Vector3 forward = CameraForward();
    ASSERT_NO_FATAL_FAILURE(game->Key(SDLK_w, true));
    ExpectWalked(forward, 1.0, "W held");
    ASSERT_NO_FATAL_FAILURE(game->Key(SDLK_w, false));
    ExpectStopped("W released");

    const engine::Vector3 right = CameraRight();
    ASSERT_NO_FATAL_FAILURE(game->Key(SDLK_d, true));
    ExpectWalked(right, 1.0, "then D held");
    ASSERT_NO_FATAL_FAILURE(game->Key(SDLK_d, false));
    ExpectStopped("D released");
}

TEST_F(RealInputTest, AMouseDragOnTheJoystickWalksTheHeroAndReleasingItStopsHim)
{
    auto* canvas = (*game->t)->Scenes().FindObjectOfType<Quorvane::UI::InputCanvas>();
    ASSERT_NE(canvas, nullptr);
    engine::Transform* ring = canvas->GetTransform().Find("JoystickArea/Ring");
    ASSERT_NE(ring, nullptr);
    const engine::Rect r = game->ScreenRect(ring->GetGameObject());
    ASSERT_TRUE(game->OnScreen(r)) << WindowedGame::Describe(r);
    const engine::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};

    const engine::Vector3 forward = CameraForward();
    ASSERT_NO_FATAL_FAILURE(game->MouseMove(centre, false));
    ASSERT_NO_FATAL_FAILURE(game->MouseButton(centre, true));
    game->t->Step();
    // Up the screen, a few motion events as a hand makes them.
    for (int step = 1; step <= 4; ++step)
    {
        ASSERT_NO_FATAL_FAILURE(game->MouseMove(centre + engine::Vector2{0.0f, r.height * 0.1f * step}, true));
        game->t->Step();
    }
    ExpectWalked(forward, 1.0, "the joystick dragged up");
    const engine::Vector2 end = centre + engine::Vector2{0.0f, r.height * 0.4f};
    ASSERT_NO_FATAL_FAILURE(game->MouseButton(end, false));
    ExpectStopped("the joystick let go");
}

} // namespace
} // namespace QuorvaneTests
