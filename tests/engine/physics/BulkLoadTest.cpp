// A scene of thousands of colliders loads at once; a few steps later the world rebuilds its broadphase trees.
// Triggers, removals and late additions go on working across that rebuild.

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using namespace engine;
using engine::testing::PhysicsFixture;
using engine::testing::TriggerRecorder;

constexpr int kZones = 3'000;
constexpr int kSide = 60;

// Lays the zones on a grid 3 apart, kSide to a row: zone 1'234 gets column 34 and row 20, so it
// stands at x 102, z 60. The boxes are 1 wide, which leaves gaps of 2 between neighbours.
Vector3 ZoneSpot(int i)
{
    return Vector3{static_cast<float>(i % kSide) * 3.0f, 0.0f, static_cast<float>(i / kSide) * 3.0f};
}

class BulkLoadTest : public ::testing::Test, protected PhysicsFixture
{
protected:
    BulkLoadTest()
    {
        Load(
            [this](Scene& scene)
            {
                for (int i = 0; i < kZones; ++i)
                {
                    GameObject& zone = Box(scene, "Zone" + std::to_string(i), ZoneSpot(i), Vector3{1.0f}, true);
                    // Pushed in creation order, so recorders[i] belongs to the zone at
                    // ZoneSpot(i).
                    recorders.push_back(&zone.AddComponent<TriggerRecorder>());
                }
                // Parked off the grid, whose coordinates start at 0, so that loading raises no
                // enter.
                walker = &Sphere(scene, "Walker", Vector3{-50.0f, 0.0f, -50.0f}, 0.3f).GetTransform();
            });
        engine.Step(12); // past the rebuild
    }

    // Puts the walker straight at the spot, then steps so that the triggers can report it.
    void WalkTo(const Vector3& position)
    {
        walker->SetPosition(position);
        engine.Step(3);
    }

    std::vector<TriggerRecorder*> recorders;
    Transform* walker = nullptr;
};

TEST_F(BulkLoadTest, TriggersAcrossTheWholeSceneStillHearEntersAndExits)
{
    for (const int zone : {0, 1'234, kZones - 1})
    {
        SCOPED_TRACE(zone);
        WalkTo(ZoneSpot(zone));
        WalkTo(Vector3{-50.0f, 0.0f, -50.0f});
        EXPECT_EQ(recorders[static_cast<std::size_t>(zone)]->log,
                  (std::vector<std::string>{"enter:Walker", "exit:Walker"}));
    }
    // Zone 1 stands next to zone 0 but is never visited; an entry here would point to an event in
    // the wrong recorder.
    EXPECT_EQ(recorders[1]->log, std::vector<std::string>{});
}

TEST_F(BulkLoadTest, RemovedAndLateCollidersAfterTheRebuild)
{
    Object::Destroy(recorders[700]->GetGameObject());
    GameObject& late = Box(ActiveScene(), "Late", Vector3{-20.0f, 0.0f, -20.0f}, Vector3{1.0f}, true);
    auto& lateRecorder = late.AddComponent<TriggerRecorder>();
    engine.Step(3);

    WalkTo(ZoneSpot(700));
    // The walker stands where zone 700 was and zone 701 is 3 away, so no pair may remain.
    EXPECT_EQ(World().TriggerPairCount(), 0) << "the destroyed zone is out of the world";
    WalkTo(Vector3{-20.0f, 0.0f, -20.0f});
    EXPECT_EQ(lateRecorder.log, std::vector<std::string>{"enter:Walker"});
    WalkTo(ZoneSpot(701));
    EXPECT_EQ(lateRecorder.log, (std::vector<std::string>{"enter:Walker", "exit:Walker"}));
    EXPECT_EQ(recorders[701]->log, std::vector<std::string>{"enter:Walker"});
}

} // namespace
