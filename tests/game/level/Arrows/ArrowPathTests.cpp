/*
 * Exercises the arrow path end to end: a test builds a floor with a navigation mesh, moves an
 * origin and a target, calls ShowPath and reads back the route, the laid arrows and the count of
 * pops. ShowPath works out its route and lays its arrows within the call, while gliding, popping
 * and the watch for moved ends need frames, which the tests run through the engine. The route is
 * stored from the target's end to the origin's, so index 0 is the target. Hiding pops the arrows
 * but leaves them listed until their pops end, so a test that wants an empty list has to run
 * frames first.
 */
#include "engine/testing/AllocationCounter.h"
#include "game/level/Arrows/ArrowSurfaceModifier.h"
#include "tests/game/level/Arrows/ArrowsFixture.h"

#include <cmath>
#include <stdexcept>
#include <string>

// The arrow path over a real navigation mesh and physics world, with the content's arrow.
namespace QuorvaneTests
{
namespace
{

using engine::Vector3;

// Arrow i stands 3 + i units from the goal, and the route's length decides how many fit. At 8 the
// fourth, 6 from the goal, would be 2 from the origin and is not laid; at 8.5 it is 2.5 from it
// and is laid. At 5 even the first would be 2 from the origin, so a route is shown with no arrows.
// At 30 the count stays at 4.
TEST_F(ArrowsTest, RoutesLayTheirArrowsThreeToSixUnitsFromTheTargetFacingIt)
{
    Build();
    struct Case
    {
        float length;
        int arrows;
    };
    for (const Case& c : {Case{5.0f, 0}, Case{8.0f, 3}, Case{8.5f, 4}, Case{30.0f, 4}})
    {
        SCOPED_TRACE("route of " + std::to_string(c.length));
        origin->SetPosition(Vector3{-15.0f, 0.0f, 2.0f});
        const Vector3 goal{-15.0f + c.length, 0.0f, 2.0f};
        path->ShowPath(*origin, goal);
        EXPECT_TRUE(path->IsShowingPath());
        EXPECT_NEAR(path->Route().TotalDistance(), c.length, 1e-3f);
        ASSERT_EQ(static_cast<int>(path->SpawnedArrows().size()), c.arrows);
        for (int i = 0; i < c.arrows; ++i)
        {
            const PointingArrow& arrow = *Arrows()[static_cast<std::size_t>(i)];
            EXPECT_NEAR(DistanceXZ(arrow.TargetPosition(), goal), 3.0f + static_cast<float>(i), 1e-3f) << i;
            EXPECT_GT(FacingDot(arrow, goal), 0.9999f) << i;
            EXPECT_NEAR(arrow.TargetPosition().y, 0.0f, 1e-3f) << "snapped onto the floor's top";
            EXPECT_TRUE(arrow.GetGameObject().ActiveInHierarchy());
        }
        // The next length has to start from an empty list, otherwise arrows of this route would
        // glide to the new places and blur the count.
        path->HideAllArrows();
        LetThePopsEnd();
        ASSERT_TRUE(path->SpawnedArrows().empty());
    }
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

// Both ends move sideways by the same shift, so an arrow's new place is exactly that shift from
// its old one. The limit of 5 units is inclusive: 5.0 keeps the arrow and 5.01 replaces it.
TEST_F(ArrowsTest, AnArrowFiveUnitsFromItsNewPlaceGlidesAndOneFurtherIsReplaced)
{
    Build();
    struct Case
    {
        float shift;
        bool same;
    };
    for (const Case& c : {Case{5.0f, true}, Case{5.01f, false}})
    {
        SCOPED_TRACE("shifted by " + std::to_string(c.shift));
        origin->SetPosition(Vector3{-20.0f, 0.0f, 0.0f});
        path->ShowPath(*origin, Vector3{-4.0f, 0.0f, 0.0f});
        // Kept to compare by address: the same pointer at the same index means the arrow was
        // moved, another pointer that it was replaced.
        const std::vector<PointingArrow*> before = Arrows();
        ASSERT_EQ(before.size(), 4u);
        origin->SetPosition(Vector3{-20.0f, 0.0f, c.shift});
        path->ShowPath(*origin, Vector3{-4.0f, 0.0f, c.shift});
        const std::vector<PointingArrow*> after = Arrows();
        ASSERT_EQ(after.size(), 4u);
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i] == before[i], c.same) << i;
        EXPECT_EQ(particles->airPoofs, c.same ? 0 : 4) << "each replaced arrow pops";
        if (c.same)
        {
            // 5 units a second.
            t.StepSeconds(0.5);
            // Half a second at 5 units a second covers 2.5 of the 5 units, leaving 2.5. The
            // further full second is more than the rest needs, so the next check also shows that
            // the arrow stops at its place without overshooting.
            EXPECT_NEAR(DistanceXZ(after[0]->Position(), after[0]->TargetPosition()), 2.5f, 0.1f);
            t.StepSeconds(1.0);
            EXPECT_NEAR(DistanceXZ(after[0]->Position(), after[0]->TargetPosition()), 0.0f, 1e-3f);
        }
        path->HideAllArrows();
        LetThePopsEnd();
        // Hiding pops the arrows too, so the count goes back to 0 before the next case reads it.
        particles->airPoofs = 0;
    }
}

// The route runs along z and the end is moved along x, so the x of that end in the stored route
// tells which happened: still 0 for the old route, the shift for a new one. The limit is
// inclusive, with 0.49 ignored and 0.5 acted upon.
TEST_F(ArrowsTest, TheRouteIsWorkedOutAgainOnlyOnceAnEndHasMovedHalfAUnit)
{
    Build();
    struct Case
    {
        const char* what;
        bool moveOrigin;
        float by;
        bool again;
    };
    for (const Case& c : {Case{"origin 0.49", true, 0.49f, false}, Case{"origin 0.5", true, 0.5f, true},
                          Case{"target 0.49", false, 0.49f, false}, Case{"target 0.5", false, 0.5f, true}})
    {
        SCOPED_TRACE(c.what);
        origin->SetPosition(Vector3{0.0f, 0.0f, -10.0f});
        target->SetPosition(Vector3{0.0f, 0.0f, 10.0f});
        // Forced, because the two transforms are those of the case before: without it the route
        // laid for the earlier positions would be kept.
        path->ShowPath(*origin, *target, true);
        t.Step();
        engine::Transform& moved = c.moveOrigin ? *origin : *target;
        moved.SetPosition(moved.Position() + Vector3{c.by, 0.0f, 0.0f});
        t.Step();
        // The origin is the last point of the route and the target the first.
        const int end = c.moveOrigin ? path->Route().PointsCount() - 1 : 0;
        EXPECT_NEAR(path->Route()[end].x, c.again ? c.by : 0.0f, 1e-4f);
    }
}

TEST_F(ArrowsTest, WalkingIntoAnArrowPopsItOnceAndTheNextRouteFillsItsPlace)
{
    Build();
    origin->SetPosition(Vector3{0.0f, 0.0f, -10.0f});
    path->ShowPath(*origin, Vector3{0.0f, 0.0f, 10.0f});
    ASSERT_EQ(path->SpawnedArrows().size(), 4u);
    // The second arrow, 4 units from the goal, with neighbours one unit away on both sides. The
    // single pop counted below also shows that the hero at its place does not set those off.
    PointingArrow* touched = Arrows()[1];
    Quorvane::Characters::Player& hero = MakeHero(touched->TargetPosition());
    t.Step(2);
    EXPECT_TRUE(touched->IsPoping());
    EXPECT_EQ(particles->airPoofs, 1);
    // Out and in again while it pops.
    hero.GetTransform().SetPosition(Vector3{20.0f, 0.0f, 0.0f});
    t.Step(2);
    hero.GetTransform().SetPosition(touched->TargetPosition());
    t.Step(2);
    EXPECT_EQ(particles->airPoofs, 1) << "one pop per touch";
    // The hero leaves before the route is shown again, so that the arrow filling the gap is not
    // touched in turn.
    hero.GetTransform().SetPosition(Vector3{20.0f, 0.0f, 0.0f});
    LetThePopsEnd();
    EXPECT_EQ(path->SpawnedArrows().size(), 3u) << "back in its pool at the pop's end";
    EXPECT_FALSE(touched->GetGameObject().ActiveSelf());

    path->ShowPath(*origin, Vector3{0.0f, 0.0f, 10.0f});
    // Three arrows were left standing, so one more was laid to make up the four.
    EXPECT_EQ(NotPopping(), 4);
}

// No frame runs in this test, so nothing but the ShowPath calls can change the route. The unforced
// call turns the showing back on with the route it had; the forced one picks up the 0.3 the target
// has moved.
TEST_F(ArrowsTest, TheSameTwoEndsKeepTheRouteUnlessForcedButShowAgain)
{
    Build();
    origin->SetPosition(Vector3{0.0f, 0.0f, -10.0f});
    target->SetPosition(Vector3{0.0f, 0.0f, 10.0f});
    path->ShowPath(*origin, *target, false);
    const std::vector<PointingArrow*> laid = Arrows();
    path->HideAllArrows();
    EXPECT_FALSE(path->IsShowingPath());
    // Below the update distance: only a new route would see it.
    target->SetPosition(Vector3{0.3f, 0.0f, 10.0f});
    path->ShowPath(*origin, *target, false);
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_NEAR(path->Route()[0].x, 0.0f, 1e-4f);
    // The hidden arrows are still popping and still listed, and the kept route brought no others.
    EXPECT_EQ(Arrows(), laid);
    path->ShowPath(*origin, *target, true);
    EXPECT_NEAR(path->Route()[0].x, 0.3f, 1e-4f);
}

// Resuming does not lay arrows by itself: the watch for moved ends does, measured from the ends of
// the last route. From z -10 the origin at -9.51 has moved 0.49 and nothing comes; at -9.5 it has
// moved 0.5 and the four arrows are laid.
TEST_F(ArrowsTest, HiddenArrowsComeBackOnlyOnceAnEndMovesAfterTheShowingResumes)
{
    Build();
    origin->SetPosition(Vector3{0.0f, 0.0f, -10.0f});
    target->SetPosition(Vector3{0.0f, 0.0f, 10.0f});
    path->ShowPath(*origin, *target, false);
    path->HideAllArrows();
    EXPECT_EQ(particles->airPoofs, 4);
    LetThePopsEnd();
    EXPECT_TRUE(path->SpawnedArrows().empty());
    EXPECT_FALSE(path->Enabled()) << "no per-frame work while hidden";

    path->EnablePathShowing();
    EXPECT_TRUE(path->IsShowingPath());
    EXPECT_TRUE(path->Enabled());
    t.Step(5);
    EXPECT_TRUE(path->SpawnedArrows().empty());
    origin->SetPosition(Vector3{0.0f, 0.0f, -9.51f});
    t.Step();
    EXPECT_TRUE(path->SpawnedArrows().empty());
    origin->SetPosition(Vector3{0.0f, 0.0f, -9.5f});
    t.Step();
    EXPECT_EQ(path->SpawnedArrows().size(), 4u);

    // Released at once, no pop, and the service's object switched off until it shows again.
    path->ReleaseAllArrowsAndDisable();
    EXPECT_TRUE(path->SpawnedArrows().empty());
    EXPECT_EQ(particles->airPoofs, 4);
    EXPECT_FALSE(path->GetGameObject().ActiveSelf());
    path->EnablePathShowing();
    EXPECT_TRUE(path->GetGameObject().ActiveSelf());
}

// The floor ends at z 40, so an origin at 70 is 30 units off the mesh. The route falls back to two
// points, and the first arrow stands at z 33, 3 units from the target towards the origin.
TEST_F(ArrowsTest, WithoutANavigationRouteTheArrowsFollowTheStraightLine)
{
    Build();
    // Far off the mesh: no route starts there.
    origin->SetPosition(Vector3{0.0f, 0.0f, 70.0f});
    path->ShowPath(*origin, Vector3{0.0f, 0.0f, 30.0f});
    ASSERT_EQ(path->Route().PointsCount(), 2);
    EXPECT_EQ(path->Route()[0], path->TargetPosition()) << "the target's end first";
    EXPECT_NEAR(DistanceXZ(path->TargetPosition(), Vector3(0.0f, 0.0f, 30.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(path->Route()[1], Vector3(0.0f, 0.0f, 70.0f));
    ASSERT_EQ(path->SpawnedArrows().size(), 4u);
    EXPECT_NEAR(Arrows()[0]->TargetPosition().z, 33.0f, 1e-4f);
}

// The point is moved straight down, keeping its z. At a height of 2 it is within reach of the mesh
// and at 4 it is not. The 0.3 leaves room for the mesh lying slightly off the floor.
TEST_F(ArrowsTest, ATargetPointWithinThreeUnitsOfTheMeshIsMovedOntoIt)
{
    Build();
    origin->SetPosition(Vector3{0.0f, 0.0f, -10.0f});
    path->ShowPath(*origin, Vector3{0.0f, 2.0f, 10.0f});
    EXPECT_NEAR(path->TargetPosition().y, 0.0f, 0.3f) << "on the mesh";
    EXPECT_NEAR(path->TargetPosition().z, 10.0f, 1e-3f);
    path->ShowPath(*origin, Vector3{0.0f, 4.0f, 10.0f});
    EXPECT_EQ(path->TargetPosition(), Vector3(0.0f, 4.0f, 10.0f)) << "too far: used as given";
}

TEST_F(ArrowsTest, ARouteOfMoreThan128CornersUsesTheFirst128)
{
    // A strip 6 units wide along z, walled on both sides, crossed by walls from alternate sides: the route winds
    // through every gap, about four corners a wall.
    std::string walls =
        R"({"name": "Side", "transform": {"position": [-3.3, 1, 0]}, "components": [{"type": "NavMeshSource",
        "fields": {"_shape": "Box", "_walkable": false, "_size": [0.6, 2, 80]}}]},
      {"name": "Side", "transform": {"position": [3.3, 1, 0]}, "components": [{"type": "NavMeshSource",
        "fields": {"_shape": "Box", "_walkable": false, "_size": [0.6, 2, 80]}}]},)";
    // Even walls span x -3 to 1.5 and odd ones -1.5 to 3, so the 1.5 wide gap changes sides from
    // wall to wall. They stand at z -36 to 37.1, between the two ends at -38 and 38. At about four
    // corners a wall, 44 walls give some 176 corners, well over the limit.
    for (int i = 0; i < 44; ++i)
    {
        const float z = -36.0f + static_cast<float>(i) * 1.7f;
        const float x = i % 2 == 0 ? -0.75f : 0.75f;
        walls += R"({"name": "Wall", "transform": {"position": [)" + std::to_string(x) + ", 1, " + std::to_string(z) +
                 R"(]}, "components": [{"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": false,
                    "_size": [4.5, 2, 0.3]}}]},)";
    }
    Build("", walls);
    origin->SetPosition(Vector3{0.0f, 0.0f, -38.0f});
    const Vector3 goal{0.0f, 0.0f, 38.0f};
    path->ShowPath(*origin, goal);
    ASSERT_EQ(path->Route().PointsCount(), ArrowPathVisualization::MaxCorners);
    // The origin's end is kept; the target's is cut off.
    EXPECT_NEAR(DistanceXZ(path->Route()[ArrowPathVisualization::MaxCorners - 1], origin->Position()), 0.0f, 1e-3f);
    EXPECT_GT(DistanceXZ(path->Route()[0], goal), 5.0f);
}

// Twelve arrows stand 3 to 14 units from the target. Those at index 4 to 11, from 7 units on, are
// snapped to the ground at y 0 and raised by the modifier's offset to 1. The four nearest the
// target keep the height of the route but still face the right way.
TEST_F(ArrowsTest, OnlyTheLastEightArrowsAreSnappedAndAModifierLiftsThem)
{
    // The field text ends with a comma because the ground layer's field follows it; the component
    // text begins with one because it follows the ground's own components.
    Build(R"("_maxSpawnedArrowsCount": 12,)", "",
          R"(, {"type": "ArrowSurfaceModifier", "fields": {"_arrowOffset": [0, 1, 0]}})");
    origin->SetPosition(Vector3{0.0f, 0.0f, -15.0f});
    path->ShowPath(*origin, Vector3{0.0f, 0.0f, 15.0f});
    const std::vector<PointingArrow*> arrows = Arrows();
    ASSERT_EQ(arrows.size(), 12u);
    for (std::size_t i = 0; i < arrows.size(); ++i)
    {
        if (i >= 4)
            EXPECT_NEAR(arrows[i]->TargetPosition().y, 1.0f, 1e-3f) << i << ": snapped and lifted";
        else
            EXPECT_LT(arrows[i]->TargetPosition().y, 0.5f) << i << ": left where the route lies";
        EXPECT_GT(FacingDot(*arrows[i], Vector3{0.0f, 0.0f, 15.0f}), 0.9999f) << i;
    }
}

TEST_F(ArrowsTest, ASlopeTiltsTheSnappedArrowsKeepingTheirHeading)
{
    // A ramp of 20 degrees about x under the arrows' end of the route: only the physics ground, the route is flat.
    Build("", R"({"name": "Ramp", "layer": "Static", "transform": {"position": [0, 0.5, 10.5], "rotation": [-20, 0, 0]},
      "components": [{"type": "BoxCollider", "fields": {"_size": [4, 0.1, 6]}}]},)");
    origin->SetPosition(Vector3{0.0f, 0.0f, -15.0f});
    path->ShowPath(*origin, Vector3{0.0f, 0.0f, 15.0f});
    ASSERT_EQ(path->SpawnedArrows().size(), 4u);
    // The arrow nearest the target, at z 12. The ramp, 6 long and tilted by 20 degrees, reaches
    // from about z 7.7 to 13.3, so it lies under this arrow.
    const PointingArrow& arrow = *Arrows()[0];
    // Tilted with the ramp, the arrow's up axis makes 20 degrees with the vertical, a dot product
    // of about 0.94. Flat it would be 1.
    const Vector3 up = arrow.TargetRotation() * Vector3{0.0f, 1.0f, 0.0f};
    EXPECT_NEAR(engine::Vec::Dot(up, Vector3{0.0f, 1.0f, 0.0f}), std::cos(20.0f * 3.14159265f / 180.0f), 1e-3f);
    EXPECT_GT(FacingDot(arrow, Vector3{0.0f, 0.0f, 15.0f}), 0.9999f);
}

// The hero walks up to the target and back through the arrows while the target drifts sideways: the arrows glide,
// pop where the route grows too short and come back from the pool as it grows again.
TEST_F(ArrowsTest, FramesOfTheHeroWalkingUnderMovingArrowsAllocateNothing)
{
    Build();
    Quorvane::Characters::Player& hero = MakeHero(Vector3{-10.0f, 0.0f, 0.0f});
    target->SetPosition(Vector3{30.0f, 0.0f, 4.0f});
    path->ShowPath(hero.GetTransform(), *target, false);
    // A leg moves the hero 380 times 0.1, 38 units along x, from -10 to 28 and back on the odd
    // legs. The target drifts 1.9 units out and back within a leg. At the near end the two are 2
    // apart in x and 4 in z, about 4.5 units, too short a route for an arrow. Two legs return to
    // the start, so the measured walk repeats the first.
    const auto walk = [&](int legs)
    {
        for (int leg = 0; leg < legs; ++leg)
            for (int frame = 0; frame < 380; ++frame)
            {
                const float step = leg % 2 == 0 ? 0.1f : -0.1f;
                hero.GetTransform().SetPosition(hero.GetTransform().Position() + Vector3{step, 0.0f, 0.0f});
                target->SetPosition(target->Position() + Vector3{0.0f, 0.0f, frame < 190 ? 0.01f : -0.01f});
                t.Step();
            }
    };
    walk(2); // the pool and the buffers grow to what the walk needs
    const int popsBefore = particles->airPoofs;
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { walk(2); });
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(particles->airPoofs, popsBefore) << "arrows popped and came back meanwhile";
    EXPECT_EQ(NotPopping(), 4);
}

// The creator is added without fields, so its pool has no template. Initialize has to throw, and
// the log has to name both the object and the field, so that whoever edits the content can find
// it.
TEST_F(ArrowsTest, APoolWithoutItsArrowStopsTheSceneNamingTheField)
{
    engine::Scene& scene = t.LoadSceneFromJson(R"({"objects": [{"name": "Arrows"}]})", "Bare", "Bare.json");
    auto& bare = scene.FindRoot("Arrows")->AddComponent<ArrowCreatorPooled>();
    EXPECT_THROW(bare.Initialize(), std::logic_error);
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "ArrowCreatorPooled 'Arrows' has no _arrowsPool._template"))
        << t.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
