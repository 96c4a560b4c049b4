/*
 * Hangs a chain of bones from a body, moves or turns the body, and checks that the chain lags,
 * swings and comes back to its pose. MakeChain builds the bones and the component, PosePosition
 * works out from the body alone where a bone would be if the chain were rigid, and TipError and
 * SettleSeconds measure the distance between the two as frames pass. Further tests cover the
 * animator's pose, a root changed while running, allocations and loading from content. The
 * parameterised test at the end builds faulty chains of its own and expects an error on the first
 * step.
 */
#include "engine/animation/TailChain.h"

#include "AnimationTestRig.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/core/ConfigurationError.h"
#include "engine/math/Quat.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/AllocationCounter.h"

#include <array>
#include <cmath>

namespace engine::testing
{
namespace
{

// The distance from each bone to the next, shared by MakeChain and PosePosition so that the built
// chain and the expected pose agree.
constexpr float Segment = 0.5f;
// How near the tip must come to count as settled: a thousandth, on a chain 1.5 long.
constexpr float Tolerance = 1e-3f;

// A body with a chain of four bones hanging straight back from it: Root / Bone1 / Bone2 / Tip.
class TailChainTest : public AnimationFixture
{
protected:
    // Points `body` and `bones` at a new chain, so a test that builds several must destroy the old
    // body first. The root is 1 above the body and each further bone lies 0.5 behind its parent,
    // which puts the tip at (0, 1, -1.5).
    TailChain& MakeChain(float stiffness = 150.0f, float damping = 0.5f)
    {
        body = &ActiveScene().CreateGameObject("Body");
        Transform* parent = &body->GetTransform();
        const std::array<const char*, 4> names{"Root", "Bone1", "Bone2", "Tip"};
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            GameObject& bone = ActiveScene().CreateGameObject(names[i], parent);
            bone.GetTransform().SetLocalPosition(i == 0 ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{0.0f, 0.0f, -Segment});
            bones[i] = &bone.GetTransform();
            parent = bones[i];
        }
        TailChain& chain = body->AddComponent<TailChain>();
        // Only the root is given; the component finds the bones below it by itself.
        chain.SetRoot(Ref<Transform>(bones[0]));
        chain.SetStiffness(stiffness);
        chain.SetDamping(damping);
        return chain;
    }

    // Where the bones would be without the chain: straight back from the root, as the body is turned.
    Vector3 PosePosition(std::size_t bone) const
    {
        // Uses no bone transform, so the expected place cannot be disturbed by the chain under
        // test.
        return body->GetTransform().TransformPoint(Vector3{0.0f, 1.0f, -Segment * static_cast<float>(bone)});
    }
    float TipError() const { return glm::length(bones[3]->Position() - PosePosition(3)); }

    // Seconds after which the tip stays within `tolerance` of its pose, stepping up to `limit` seconds.
    float SettleSeconds(float tolerance, float limit)
    {
        // Overwritten on each frame that is out of tolerance, so a tip that swings through its
        // pose and out again does not count as settled. The loop always runs to the limit: 0 means
        // the tip was never out, and a chain still out on the last frame gives at least `limit`,
        // which fails a check for less.
        float settled = 0.0f;
        for (float t = 0.0f; t < limit; t += engine.FrameTime())
        {
            engine.Step();
            if (TipError() > tolerance)
                settled = t + engine.FrameTime();
        }
        return settled;
    }

    GameObject* body = nullptr;
    std::array<Transform*, 4> bones{};
};

TEST_F(TailChainTest, AtRestItHoldsThePose)
{
    TailChain& chain = MakeChain();
    engine.StepSeconds(2.0);
    // The default settings are used here, and whatever forces they bring must not make a chain at
    // rest sag or creep in two seconds.
    ASSERT_EQ(chain.Bones().size(), 4u);
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        EXPECT_LT(glm::length(bones[i]->Position() - PosePosition(i)), 1e-5f) << i;
        EXPECT_LT(Quat::Angle(bones[i]->LocalRotation(), Quat::Identity), 0.01f) << i;
    }
}

TEST_F(TailChainTest, WhenTheBodyMovesTheTipLagsThenSettlesBack)
{
    MakeChain();
    // Starts the chain in its resting pose; if the body moved before the first step, the chain
    // could start in the new place with nothing to catch up.
    engine.Step();
    // Sideways at 3 m/s for half a second.
    for (int frame = 0; frame < 30; ++frame)
    {
        // 3 a second at 60 frames a second is 0.05 a frame, 1.5 in all.
        body->GetTransform().SetPosition(body->GetTransform().Position() + Vector3{3.0f * engine.FrameTime(), 0, 0});
        engine.Step();
    }
    EXPECT_LT(bones[3]->Position().x, PosePosition(3).x - 0.05f) << "the tip trails behind the motion";
    EXPECT_LT(bones[3]->Position().x - bones[2]->Position().x, 0.0f) << "each bone trails the one above it";
    // The chain keeps its lengths while it swings.
    for (std::size_t i = 1; i < bones.size(); ++i)
        EXPECT_NEAR(glm::length(bones[i]->Position() - bones[i - 1]->Position()), Segment, 1e-4f) << i;
    // The root stays where the body carries it.
    EXPECT_LT(glm::length(bones[0]->Position() - PosePosition(0)), 1e-5f);

    // This call also runs the four seconds, so the error checked next is the one at their end.
    EXPECT_LT(SettleSeconds(Tolerance, 4.0f), 4.0f);
    EXPECT_LT(TipError(), Tolerance);
}

TEST_F(TailChainTest, WhenTheBodyTurnsTheTipLagsThenSettlesBack)
{
    MakeChain();
    engine.Step();
    body->GetTransform().SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    engine.Step();
    // The turn carries the tip's pose 1.5 * sqrt(2), about 2.1, away in one go, so after one frame
    // the tip must still be well short of it.
    EXPECT_GT(TipError(), 0.3f);
    EXPECT_LT(SettleSeconds(Tolerance, 4.0f), 4.0f);
    EXPECT_LT(TipError(), Tolerance);
}

TEST_F(TailChainTest, AStifferChainSettlesFaster)
{
    std::vector<float> seconds;
    for (float stiffness : {40.0f, 150.0f, 600.0f})
    {
        TailChain& chain = MakeChain(stiffness);
        engine.Step();
        body->GetTransform().SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
        // The tolerance is wider and the limit longer than in the other tests, to give the
        // slackest chain time to settle.
        seconds.push_back(SettleSeconds(0.01f, 6.0f));
        // The step lets the engine finish removing the old body before the next chain is built.
        Object::Destroy(*body);
        engine.Step();
        (void)chain;
    }
    EXPECT_GT(seconds[0], seconds[1]);
    EXPECT_GT(seconds[1], seconds[2]);
    // The slowest chain beat the limit, so it did settle; by the two checks above, the others did
    // too.
    EXPECT_LT(seconds[0], 6.0f);
}

TEST_F(TailChainTest, ItFollowsThePoseTheAnimatorWrites)
{
    MakeChain();
    // The animator bends the chain's second bone 40 degrees to the side and holds it.
    AnimationClip& bend = NewClip("Bend", 1.0f, true);
    // The path starts below the body, where the animator sits. A single key in a looping clip
    // holds the bone at that angle.
    bend.AddRotationKeyEuler("Root/Bone1", 0.0f, Vector3{0.0f, 40.0f, 0.0f});
    AnimatorController& controller = NewController();
    controller.AddLayer("Base");
    controller.AddState(0, "Bend", Ref<AnimationClip>(&bend));
    // The animator is added after the chain, and the chain must still take up the pose it writes.
    Animator& animator = body->AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(&controller));

    engine.StepSeconds(4.0);
    // A bone's rotation shows in where its child lies. Root is not turned, so Bone1's 40 degrees
    // apply as they are: Bone2 belongs about 0.32 to the side of Bone1 and 0.38 behind it.
    const Vector3 bent = bones[1]->Position() + Quat::Euler(0.0f, 40.0f, 0.0f) * Vector3{0.0f, 0.0f, -Segment};
    EXPECT_LT(glm::length(bones[2]->Position() - bent), Tolerance);
}

TEST_F(TailChainTest, ARootSetAfterTheStartBindsTheNewChain)
{
    TailChain& chain = MakeChain();
    engine.Step();
    chain.SetRoot(Ref<Transform>(bones[1]));
    // Checked before another step: setting the root on a running chain rebinds it at once. From
    // Bone1 down there are three bones.
    ASSERT_EQ(chain.Bones().size(), 3u);
    EXPECT_EQ(chain.Bones().front().Get(), bones[1]);
    body->GetTransform().SetRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    engine.Step();
    // Only the two segments below Bone1 can lag now, so the bound is lower than for the whole
    // chain.
    EXPECT_GT(TipError(), 0.1f);
    EXPECT_LT(SettleSeconds(Tolerance, 4.0f), 4.0f);
}

TEST_F(TailChainTest, SteadyFramesAllocateNothing)
{
    MakeChain();
    // Lets the start-up work, which may allocate, finish before the count begins.
    engine.Step(3);
    const std::size_t allocations = AllocationsDuring(
        [&]
        {
            for (int frame = 0; frame < 60; ++frame)
            {
                // Turning 3 degrees a frame keeps the chain swinging, so the count covers real
                // work and not a chain at rest.
                body->GetTransform().SetRotation(Quat::Euler(0.0f, static_cast<float>(frame) * 3.0f, 0.0f));
                engine.Step();
            }
        });
    EXPECT_EQ(allocations, 0u);
}

TEST_F(TailChainTest, ContentNamesItAndItsFields)
{
    RegisterAnimationComponents(engine->Components());
    // _root refers to an id that appears later in the same text, so references have to be resolved
    // after the objects are made.
    Scene& scene = engine.LoadSceneFromJson(R"({"objects": [{"name": "Cape", "components": [
        {"type": "TailChain", "fields": {"_root": {"ref": "root"}, "_stiffness": 80, "_damping": 0.7,
                                         "_gravity": [0, -9.81, 0]}}],
        "children": [{"name": "Root", "id": "root", "children": [{"name": "Tip",
                                                                  "transform": {"position": [0, 0, -1]}}]}]}]})");
    auto* chain = scene.RootGameObjects().front()->GetComponent<TailChain>();
    ASSERT_NE(chain, nullptr);
    EXPECT_FLOAT_EQ(chain->Stiffness(), 80.0f);
    EXPECT_FLOAT_EQ(chain->Damping(), 0.7f);
    EXPECT_FLOAT_EQ(chain->Gravity().y, -9.81f);
    engine.Step();
    // Read after a step, once the chain has started and gathered its bones.
    ASSERT_EQ(chain->Bones().size(), 2u);
    EXPECT_EQ(chain->Bones()[1]->GetGameObject().Name(), "Tip");
}

// One faulty setup and the error text it must produce.
struct BadChain
{
    const char* name;
    int bones;         // below the body, in a line
    bool setRoot;      // the first of them as the root
    bool stackedBones; // the second bone at its parent's place
    float stiffness;
    const char* message;
};

// GoogleTest finds this by its argument's namespace and prints the name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const BadChain& c, std::ostream* out)
{
    *out << c.name;
}

class TailChainConfigurationTest : public TailChainTest, public ::testing::WithParamInterface<BadChain>
{
};

TEST_P(TailChainConfigurationTest, IsAConfigurationErrorWhenItStarts)
{
    const BadChain& c = GetParam();
    GameObject& cape = ActiveScene().CreateGameObject("Cape");
    Transform* parent = &cape.GetTransform();
    std::vector<Transform*> made;
    for (int i = 0; i < c.bones; ++i)
    {
        GameObject& bone = ActiveScene().CreateGameObject("Bone" + std::to_string(i), parent);
        // The second bone gets no offset, so it coincides with its parent and the segment between
        // them has no length or direction.
        bone.GetTransform().SetLocalPosition(c.stackedBones && i == 1 ? Vector3{0.0f} : Vector3{0, 0, -0.5f});
        made.push_back(&bone.GetTransform());
        parent = &bone.GetTransform();
    }
    TailChain& chain = cape.AddComponent<TailChain>();
    // Needs at least one bone, as front() of an empty vector is undefined.
    if (c.setRoot)
        chain.SetRoot(Ref<Transform>(made.front()));
    chain.SetStiffness(c.stiffness);
    // The setters above accept the bad values; the error comes when the component starts, and it
    // both leaves Step as an exception and reaches the log.
    EXPECT_THROW(engine.Step(), ConfigurationError) << c.name;
    EXPECT_TRUE(engine.HasLog(LogLevel::Error, c.message)) << c.name << "\n" << engine.DumpLogs();
}

// Each row breaks one rule and keeps the rest valid, so its message can have just one cause. The
// names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Errors, TailChainConfigurationTest,
                         ::testing::Values(BadChain{"no_root", 3, false, false, 150.0f,
                                                    "TailChain on 'Cape': _root is not set"},
                                           BadChain{"no_bones_below_the_root", 1, true, false, 150.0f,
                                                    "TailChain on 'Cape': the _root 'Bone0' has no bones below it"},
                                           BadChain{"two_bones_at_one_place", 3, true, true, 150.0f,
                                                    "TailChain on 'Cape': the bone 'Bone1' lies on its parent 'Bone0'"},
                                           BadChain{"negative_stiffness", 3, true, false, -1.0f,
                                                    "TailChain on 'Cape': _stiffness must be 0 or more"}),
                         [](const ::testing::TestParamInfo<BadChain>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing
