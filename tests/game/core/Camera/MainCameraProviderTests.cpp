/*
 * Checks the main camera provider on the shared rig: whether a world point counts as on screen in
 * either projection, and when a changed pose becomes visible to readers. The view cases set the
 * projection on the render camera and ask the provider directly, without a step. The pose test
 * steps the engine between writing and reading, because the provider answers from a cached pose.
 */
#include "tests/game/core/Camera/CameraRigFixture.h"

namespace Quorvane::CameraStuff::Tests
{
namespace
{

using MainCameraProviderTest = CameraRigFixture;

// One row of the table below; the name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct ViewCase
{
    const char* name;
    bool orthographic;
    engine::Vector3 point;
    bool inView;
};

class PointInCameraViewTest : public CameraRigFixture, public ::testing::WithParamInterface<ViewCase>
{
};

// The main camera stands at the origin looking along +Z; orthographic with size 4, the top edge is y = 4.
TEST_P(PointInCameraViewTest, AnswersWhetherThePointIsOnScreen)
{
    const ViewCase& c = GetParam();
    mainCamera->SetOrthographic(c.orthographic);
    mainCamera->SetOrthographicSize(4.0f);
    EXPECT_EQ(provider->PointInCameraView(c.point), c.inView);
}

// Points behind need a depth check of their own: dividing (2, 1) by a depth of -10 gives (-0.2,
// -0.1), which looks like the middle of the screen. The orthographic size is half the height, so y
// = 4 is still inside and 4.01 is not.
INSTANTIATE_TEST_SUITE_P(Cases, PointInCameraViewTest,
                         ::testing::Values(ViewCase{"AheadInTheMiddle", false, {0, 0, 10}, true},
                                           ViewCase{"StraightBehind", false, {0, 0, -10}, false},
                                           ViewCase{"BehindAndOffToTheSide", false, {2, 1, -10}, false},
                                           ViewCase{"OffToTheSide", false, {100, 0, 10}, false},
                                           ViewCase{"OrthographicOnTheTopEdge", true, {0, 4, 10}, true},
                                           ViewCase{"OrthographicJustAboveTheEdge", true, {0, 4.01f, 10}, false},
                                           ViewCase{"OrthographicBehind", true, {0, 0, -10}, false}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(MainCameraProviderTest, ReadersSeeThePoseCachedAfterTheFrame)
{
    provider->SetPositionAndRotation(engine::Vector3{1, 2, 3}, engine::Quaternion{1, 0, 0, 0});
    // The write went through the provider itself, yet its own getter still returns the old pose
    // until a step has passed.
    EXPECT_EQ(provider->Position(), (engine::Vector3{0, 0, 0})) << "not before the frame's work has passed";
    engine.Step();
    EXPECT_EQ(provider->Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(provider->Forward(), (engine::Vector3{0, 0, 1}));

    controller->FollowCharacterTarget(*hero, true);
    engine.Step();
    // Exact equality means the pose was cached after the brain moved the camera; caching earlier
    // in the frame would give the previous pose.
    EXPECT_EQ(provider->Position(), mainCamera->GetTransform().Position()) << "the brain's pose of this frame";
    EXPECT_EQ(mainCamera->FieldOfView(), 40.0f) << "the brain hands the render camera the lens";
}

} // namespace
} // namespace Quorvane::CameraStuff::Tests
