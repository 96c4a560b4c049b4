// The game's character controller from content: the layers, states, parameters, masks and clip events that
// the character animation driver plays and listens to by name.

#include "AnimationTestRig.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ComponentRegistry.h"

#include <string_view>

namespace engine::testing
{
namespace
{

// Loads the real controller from the content directory afresh for each test, so a state, parameter
// or event renamed in content fails here even when no engine code has changed.
class CharacterControllerContentTest : public AnimationFixture
{
protected:
    CharacterControllerContentTest()
    {
        // The component types are registered and the content directory mounted before the load,
        // which looks the controller up by its content path.
        RegisterAnimationComponents(engine->Components());
        engine.MountContent(QUORVANE_CONTENT_DIR);
        controller = AssetDatabase::Current().Load<AnimatorController>("animation/Character");
    }

    // FindState returns an index into one compiled state array, used here without the layer, or a
    // negative number when the layer has no such state. The result points into the controller, so
    // it is good only while `controller` holds it.
    const AnimatorState* State(int layer, std::string_view name) const
    {
        const int index = controller->FindState(layer, AnimatorHash(name));
        return index < 0 ? nullptr : controller->GetCompiled().states[static_cast<std::size_t>(index)].definition;
    }
    // The events of the state's clip, by function name.
    std::vector<std::string> Events(int layer, std::string_view name) const
    {
        // An unknown state leaves the list empty, which fails against a non-empty expectation
        // instead of following a null pointer. A state that is found must have a clip of its own.
        std::vector<std::string> names;
        if (const AnimatorState* state = State(layer, name))
            for (const AnimationEvent& e : state->_clip->Events())
                names.push_back(e._functionName);
        return names;
    }

    Ref<AnimatorController> controller;
};

TEST_F(CharacterControllerContentTest, HasTheLayersStatesAndParametersTheDriverNames)
{
    // An assertion, because the lines below index both layers.
    ASSERT_EQ(controller->Layers().size(), 2u);
    EXPECT_EQ(controller->Layers()[0]._name, "FullBody");
    EXPECT_EQ(controller->Layers()[1]._name, "UpperBody");
    EXPECT_EQ(controller->Layers()[1]._mask, std::vector<std::string>{"Hips/Spine"});
    EXPECT_EQ(controller->Layers()[1]._defaultWeight, 0.0f);

    for (const char* name : {"Idle",          "Moving",           "Sprinting",       "Idle_Combat",     "Moving_Combat",
                             "IdlePushing",   "MovingPushing",    "Waving",          "KnockedOut",      "GetUp",
                             "TreeCut",       "Death_Forward_1",  "Death_Forward_2", "Death_Forward_3", "Death_Left_1",
                             "Death_Right_1", "Death_Backward_1", "Surrender",       "Flying",          "Drown"})
        EXPECT_NE(State(0, name), nullptr) << name;
    for (const char* name : {"Idle", "TreeCut"})
        EXPECT_NE(State(1, name), nullptr) << name;
    // A parameter's index may be 0, so only a negative result means that it is missing.
    for (const char* name : {"VelocityX", "VelocityZ", "TreeCutSpeedMultiplier", "DefaultAttackSpeedMultiplier",
                             "LegAttackSpeedMultiplier"})
        EXPECT_GE(controller->FindParameter(AnimatorHash(name)), 0) << name;

    const AnimatorState& moving = *State(0, "Moving");
    EXPECT_EQ(moving._blendTree._parameter, "VelocityX");
    EXPECT_EQ(moving._blendTree._parameterY, "VelocityZ");
    EXPECT_EQ(State(0, "TreeCut")->_speedParameter, "TreeCutSpeedMultiplier");
    EXPECT_EQ(State(1, "TreeCut")->_speedParameter, "TreeCutSpeedMultiplier");
}

TEST_F(CharacterControllerContentTest, TreeCutCompletesItsActionThenEnds)
{
    // Comparing whole lists checks the order and the number of events too: a duplicate or a
    // swapped pair fails.
    const std::vector<std::string> expected{"OnAnimationActionCompleted", "OnAnimationEnded"};
    EXPECT_EQ(Events(0, "TreeCut"), expected);
    EXPECT_EQ(Events(1, "TreeCut"), expected);
}

TEST_F(CharacterControllerContentTest, EveryDeathEndsLying)
{
    // The object names must match the bone paths in the clips, such as Hips/Spine. No positions
    // are set, so the hips' height has to come from the animation.
    GameObject& rig = ActiveScene().CreateGameObject("Character");
    GameObject& hips = ActiveScene().CreateGameObject("Hips", &rig.GetTransform());
    GameObject& spine = ActiveScene().CreateGameObject("Spine", &hips.GetTransform());
    for (const char* part : {"LegL", "LegR"})
        ActiveScene().CreateGameObject(part, &hips.GetTransform());
    for (const char* part : {"ArmL", "ArmR"})
        ActiveScene().CreateGameObject(part, &spine.GetTransform());
    Animator& animator = rig.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(Ref<RuntimeAnimatorController>(controller.Get()));
    for (const char* death :
         {"Death_Forward_1", "Death_Forward_2", "Death_Forward_3", "Death_Left_1", "Death_Right_1", "Death_Backward_1"})
    {
        // Standing up again between deaths matters: otherwise the hips would still be low from the
        // previous fall, and a death clip that moved nothing would pass.
        animator.Play("Idle", 0, 0.0f);
        engine.Step();
        EXPECT_GT(hips.GetTransform().Position().y, 0.9f) << death;
        animator.Play(death, 0, 0.0f);
        engine.StepSeconds(3.0);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(death)) << death;
        // A body on its side lies on its arm, which holds the hips higher than a fall on the front or back.
        const std::string_view name = death;
        const bool onItsSide = name == "Death_Left_1" || name == "Death_Right_1";
        EXPECT_LT(hips.GetTransform().Position().y, onItsSide ? 0.45f : 0.3f) << death;
        // Lying: the body's up is level with the ground.
        EXPECT_LT(std::abs((hips.GetTransform().Rotation() * Vector3{0, 1, 0}).y), 0.2f) << death;
    }
}

} // namespace
} // namespace engine::testing
