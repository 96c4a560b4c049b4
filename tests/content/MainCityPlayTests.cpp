// The main city's follow camera from content, played as a player plays: the hero walks, sprints, stands, turns
// back and walks sideways over the plate, steered through the on-screen joystick, and in every frame his feet
// project inside the middle 60 % of the view. Steered into each rim, he stays on the plate; and once he has run and
// stopped, he stands upright.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "tests/support/MainCityOpeningDone.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Tools::Autoplay::AutoplayInput;

constexpr float Frame = engine::testing::TestEngine::DefaultFrameTime;
// The middle 60 % of the view. [Units: viewport, 0..1]
constexpr float ViewMin = 0.2f;
constexpr float ViewMax = 0.8f;
// Half the plate's side. [Units: wu]
constexpr float PlateHalfSize = 10.0f;
// Standing upright: no more than the idle's breathing. [Units: degrees]
constexpr float UprightTilt = 4.0f;

// One leg of the walk: to a ground point, then standing there for a while.
struct Leg
{
    const char* what;
    float x;
    float z;
    // How long he stands once there. [Units: s]
    float rest;
};

class MainCityPlayTest : public ContentFixture
{
protected:
    MainCityPlayTest() : hands(t.GetEngine())
    {
        // The hero walks at once: the city past its opening.
        QuorvaneTests::SeedTheMainCityOpeningDone(t->Module<engine::PrefsStore>());
        t.LoadScene("MainCity");
        // The canvases lay out, the hero settles on the ground and the rig has cut to him.
        t.StepSeconds(0.5);
        hero = hands.Hero();
    }

    // Where the main camera shows the hero's feet. [Units: viewport]
    engine::Vector3 HeroOnView() const
    {
        auto* provider = Core::LevelServices::GetServiceOrDefault<CameraStuff::IMainCameraProvider>();
        return provider ? provider->MainCamera().WorldToViewportPoint(hero->GetTransform().Position())
                        : engine::Vector3{-1.0f};
    }

    // One frame of steering toward the point, or of standing once there; false once the leg is over.
    bool Walk(const Leg& leg, float& standing)
    {
        const engine::Vector3 point{leg.x, 0.0f, leg.z};
        if (standing < 0.0f && hands.HeroDistanceTo(point) > 0.35f)
            hands.SteerHeroToward(point);
        else
        {
            hands.ReleaseJoystick();
            standing = std::max(standing, 0.0f) + Frame;
        }
        return standing < leg.rest;
    }

    AutoplayInput hands;
    Characters::Player* hero = nullptr;
};

TEST_F(MainCityPlayTest, TheHeroStaysInTheMiddleOfTheViewWalkingSprintingStandingAndTurning)
{
    ASSERT_NE(hero, nullptr);
    // Clear of the city's zones: short walks, straight runs long enough to sprint (a second held straight), runs
    // toward the camera and away from it, stops of several seconds and turns back.
    const Leg legs[] = {
        {"stand at the start", 0.0f, -4.0f, 6.0f},
        {"walk toward the camera", 0.0f, -8.5f, 0.0f},
        {"sprint to the east", 8.5f, -8.5f, 6.0f},
        {"sprint away from the camera", 8.5f, 8.5f, 6.0f},
        {"turn back toward the camera", 8.5f, -8.5f, 0.0f},
        {"sprint to the west", -8.5f, -8.5f, 6.0f},
        {"walk back east", -6.5f, -8.5f, 0.0f},
        {"and west again", -8.5f, -8.5f, 0.0f},
        {"step north", -8.5f, -7.5f, 0.0f},
        {"and south", -8.5f, -9.0f, 6.0f},
    };
    float worstX = 0.5f, worstY = 0.5f;
    int frames = 0, outside = 0;
    std::string firstOutside;
    for (const Leg& leg : legs)
    {
        float standing = -1.0f;
        // A leg the hero cannot finish in 20 s has gone wrong.
        for (int frame = 0; frame < 20 * 60 && Walk(leg, standing); ++frame)
        {
            t.Step();
            ++frames;
            const engine::Vector3 view = HeroOnView();
            if (std::abs(view.x - 0.5f) > std::abs(worstX - 0.5f))
                worstX = view.x;
            if (std::abs(view.y - 0.5f) > std::abs(worstY - 0.5f))
                worstY = view.y;
            if (view.x < ViewMin || view.x > ViewMax || view.y < ViewMin || view.y > ViewMax || !(view.z > 0.0f))
            {
                if (outside++ == 0)
                {
                    std::ostringstream out;
                    out << leg.what << ", frame " << frame << ": at " << view.x << ", " << view.y;
                    firstOutside = out.str();
                }
            }
        }
        EXPECT_GE(standing, leg.rest) << leg.what << ": the hero did not get there";
    }
    EXPECT_EQ(outside, 0) << outside << " of " << frames
                          << " frames outside the middle of the view, first: " << firstOutside;
    EXPECT_GE(worstX, ViewMin);
    EXPECT_LE(worstX, ViewMax);
    EXPECT_GE(worstY, ViewMin);
    EXPECT_LE(worstY, ViewMax);
}

TEST_F(MainCityPlayTest, TheHeroCannotWalkOffThePlate)
{
    ASSERT_NE(hero, nullptr);
    // Far beyond each rim, from the middle of the plate's south half; the hero pushes against it for seconds.
    const Leg beyond[] = {
        {"south", 0.0f, -30.0f, 0.0f},
        {"east", 30.0f, -6.0f, 0.0f},
        {"west", -30.0f, -8.0f, 0.0f},
        {"north", -8.5f, 30.0f, 0.0f},
    };
    for (const Leg& leg : beyond)
    {
        float standing = -1.0f;
        for (int frame = 0; frame < 8 * 60; ++frame)
        {
            Walk(leg, standing);
            t.Step();
        }
        hands.ReleaseJoystick();
        t.StepSeconds(0.5);
        const engine::Vector3 at = hero->GetTransform().Position();
        EXPECT_LE(std::abs(at.x), PlateHalfSize) << leg.what << ": at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_LE(std::abs(at.z), PlateHalfSize) << leg.what << ": at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_GT(at.y, -0.1f) << leg.what << ": he fell";
        // Back toward the middle for the next rim.
        standing = -1.0f;
        const Leg back{"back", 0.0f, -6.0f, 0.0f};
        for (int frame = 0; frame < 8 * 60 && Walk(back, standing); ++frame)
            t.Step();
    }
}

// How far a bone of the hero tips from the vertical. [Units: degrees]
float TiltOf(const engine::Transform& bone)
{
    const float cosine = std::clamp(engine::Vec::Dot(bone.Up(), engine::Vector3{0.0f, 1.0f, 0.0f}), -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

TEST_F(MainCityPlayTest, TheHeroStandsUprightOnceHeHasRunAndStopped)
{
    ASSERT_NE(hero, nullptr);
    const engine::Transform* hips = hero->GetTransform().Find("Visual/Hips");
    const engine::Transform* spine = hero->GetTransform().Find("Visual/Hips/Spine");
    ASSERT_NE(hips, nullptr);
    ASSERT_NE(spine, nullptr);
    // Runs of each length (the stop tilt grows with the run), each ended by letting go, then a turn on the spot.
    const Leg runs[] = {
        {"a short walk", 0.0f, -6.0f, 2.0f},
        {"a sprint", 8.0f, -6.0f, 2.0f},
        {"a turn back", 7.0f, -6.0f, 2.0f},
        {"a run toward the camera", 7.0f, -9.0f, 2.0f},
    };
    for (const Leg& leg : runs)
    {
        float standing = -1.0f;
        float worst = 0.0f;
        for (int frame = 0; frame < 20 * 60 && Walk(leg, standing); ++frame)
        {
            t.Step();
            // A second after he stopped he stands as at rest.
            if (standing >= 1.0f)
                worst = std::max({worst, TiltOf(*hips), TiltOf(*spine)});
        }
        EXPECT_GE(standing, leg.rest) << leg.what;
        EXPECT_LT(worst, UprightTilt) << "after " << leg.what << " he leans " << worst << " degrees";
    }
}

} // namespace
} // namespace QuorvaneTests
