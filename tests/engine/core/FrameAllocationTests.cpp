/*
 * Checks that a scene in steady state runs its frames without a single allocation. The scene mixes
 * per-frame transform changes, parented objects and endless routines; it is stepped past its
 * start-up work before the counter is made. A last probe shows that the counter reacts at all,
 * without which a count of 0 would prove nothing.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::AllocationCounter;
using engine::testing::TestEngine;

namespace
{
class Spinner : public Component
{
protected:
    void Update() override { GetTransform().Rotate(Vector3{0, 30.0f * Time::DeltaTime(), 0}); }
    void LateUpdate() override { GetTransform().Translate(Vector3{0, 0, 0.01f}); }
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Its routine is started once and never ends, so measured frames resume an existing coroutine
// instead of making one. The two kinds of wait alternate, which puts both under measurement.
class Pulser : public Component
{
public:
    int pulses = 0;

protected:
    void Start() override { StartRoutine(Loop()); }
    Routine Loop()
    {
        for (;;)
        {
            co_await WaitForSeconds{0.1};
            ++pulses;
            co_await NextFrame{};
        }
    }
};
} // namespace

TEST(FrameAllocationTest, SteadyStateFramesOfABusySceneAllocateNothing)
{
    TestEngine t;
    t->Scenes().RegisterScene("Busy",
                              [](Scene& scene)
                              {
                                  // Gives 200 spinners with a child each, and 50 pulsers, one for
                                  // every fourth spinner.
                                  for (int i = 0; i < 200; ++i)
                                  {
                                      GameObject& go = scene.CreateGameObject("Spinner");
                                      go.AddComponent<Spinner>();
                                      scene.CreateGameObject("Child", &go.GetTransform());
                                      if (i % 4 == 0)
                                          go.AddComponent<Pulser>();
                                  }
                              });
    t.LoadScene("Busy");
    t.Step(30); // warm up: starts, first routine frames, list growth

    AllocationCounter counter;
    t.Step(120);
    EXPECT_EQ(counter.Count(), 0u);

    // The counter does see allocations: a new object in the scene is one.
    AllocationCounter probe;
    t->Scenes().ActiveScene()->CreateGameObject("Late");
    EXPECT_GT(probe.Count(), 0u);
}
