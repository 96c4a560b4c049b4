/*
 * Checks how AnimatorController::FromJson turns parsed JSON into a controller, without content
 * files or an asset database. One test reads a full controller and looks into its layers, states
 * and clips, and another supplies a clip through a resolver callback. The parameterised cases feed
 * in one faulty document each and expect both an exception and a logged error. Those need a
 * TestEngine alive during the call, because it collects the log they search.
 */
#include "AnimationTestRig.h"

#include <nlohmann/json.hpp>

namespace engine::testing
{
namespace
{

using Json = nlohmann::json;

// The tests depend on names and order here: TreeCut must stay the third state of the first layer,
// and "None" must exist in the second layer only. Clips appear both by name, from the "_clips"
// list, and inline, as with "Empty".
const char* const WalkerJson = R"({
  "_name": "Walker",
  "_parameters": [
    {"_name": "VelocityX", "_type": "Float"},
    {"_name": "VelocityZ", "_type": "Float"},
    {"_name": "TreeCutSpeedMultiplier", "_type": "Float", "_defaultFloat": 1},
    {"_name": "Hit", "_type": "Trigger"}
  ],
  "_clips": [
    {"_name": "Idle", "_length": 1, "_loop": true,
     "_curves": [{"_path": "Hips", "_positionKeys": [{"_time": 0, "_position": [0, 1, 0]}]}]},
    {"_name": "Walk", "_length": 1, "_loop": true,
     "_curves": [{"_path": "Hips/LegL", "_rotationKeys": [{"_time": 0, "_euler": [30, 0, 0]},
                                                       {"_time": 0.5, "_euler": [-30, 0, 0]},
                                                       {"_time": 1, "_euler": [30, 0, 0]}]}],
     "_events": [{"_time": 0.25, "_functionName": "OnFootstep", "_intParameter": 1}]},
    {"_name": "Chop", "_length": 0.8,
     "_events": [{"_time": 0.5, "_functionName": "OnAnimationActionCompleted"}]}
  ],
  "_layers": [
    {"_name": "Base", "_defaultState": "Idle",
     "_states": [
       {"_name": "Idle", "_clip": "Idle"},
       {"_name": "Moving", "_blendTree": {"_type": "Freeform2D", "_parameter": "VelocityX", "_parameterY": "VelocityZ",
        "_children": [{"_clip": "Idle", "_position": [0, 0]}, {"_clip": "Walk", "_position": [0, 1]}]}},
       {"_name": "TreeCut", "_clip": "Chop", "_speedParameter": "TreeCutSpeedMultiplier", "_loop": "Loop"}
     ],
     "_transitions": [{"_to": "TreeCut", "_duration": 0.2, "_conditions": [{"_parameter": "Hit", "_mode": "If"}]}]},
    {"_name": "UpperBody", "_defaultWeight": 0, "_mask": ["Hips/Spine"],
     "_states": [{"_name": "None", "_clip": {"_name": "Empty", "_length": 1}}]}
  ]
})";

// Passes neither a name nor a resolver, so the name comes from "_name" and each clip must be found
// in the document itself.
TEST(AnimatorControllerJsonTest, ReadsLayersStatesBlendTreesAndClips)
{
    auto controller = AnimatorController::FromJson(Json::parse(WalkerJson));
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->Name(), "Walker");
    // Asserted because the lines below index both layers.
    ASSERT_EQ(controller->Layers().size(), 2u);
    EXPECT_EQ(controller->Layers()[1]._mask, std::vector<std::string>{"Hips/Spine"});
    // FindState gives an index, or -1 when there is no such state. "None" is found in layer 1 but
    // not in layer 0, which shows that the search stays within one layer.
    EXPECT_GE(controller->FindState(0, AnimatorHash("Moving")), 0);
    EXPECT_EQ(controller->FindState(0, AnimatorHash("None")), -1);
    EXPECT_GE(controller->FindState(1, AnimatorHash("None")), 0);
    // Index 2 is the third state in the order of the document.
    const AnimatorState& treeCut = controller->Layers()[0]._states[2];
    // The loop mode is set on the state; its clip Chop does not ask for looping itself.
    EXPECT_EQ(treeCut._loop, AnimatorLoopMode::Loop);
    // Guards the uses of the clip below, which would otherwise go through an empty reference.
    ASSERT_TRUE(treeCut._clip);
    EXPECT_EQ(treeCut._clip->Name(), "Chop");
    EXPECT_EQ(treeCut._clip->Events().front()._functionName, "OnAnimationActionCompleted");
    EXPECT_GE(controller->FindParameter(AnimatorHash("Hit")), 0);
}

// The document has no "_clips" list, so "Shared" can only come from the callback.
TEST(AnimatorControllerJsonTest, ClipsNotListedComeFromTheResolver)
{
    // Declared before the controller that refers to it, so it is destroyed after it.
    AnimationClip shared("Shared", 1.0f, true);
    const Json json =
        Json::parse(R"({"_layers": [{"_name": "Base", "_states": [{"_name": "A", "_clip": "Shared"}]}]})");
    // "Props" serves as the name because the document has no "_name". For a name it does not know,
    // the callback answers with an empty Ref.
    auto controller = AnimatorController::FromJson(
        json, "Props",
        [&](std::string_view name) { return name == "Shared" ? Ref<AnimationClip>(&shared) : Ref<AnimationClip>(); });
    EXPECT_EQ(controller->Name(), "Props");
    // Compares addresses: the state must refer to the resolver's clip itself, not to a copy.
    EXPECT_EQ(controller->Layers()[0]._states[0]._clip.Get(), &shared);
}

// One faulty document and the error it must log.
struct BadCase
{
    // Used as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* json;
    // Searched for within the log, so a part of the full message is enough; "needs an exit time or
    // conditions" leaves out which transition it was.
    const char* message;
};

class AnimatorControllerBadJsonTest : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(AnimatorControllerBadJsonTest, IsLoggedNamingTheAssetAndThrown)
{
    // Has to exist before FromJson runs, or the error would be logged with nothing there to record
    // it.
    testing::TestEngine engine; // captures the error log
    const BadCase& c = GetParam();
    // None of the documents has a top-level "_name", so the "Bad" passed here is the name that
    // appears in messages such as "Animator controller 'Bad': it has no layers".
    EXPECT_THROW(AnimatorController::FromJson(Json::parse(c.json), "Bad"), std::runtime_error) << c.name;
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Error, c.message)) << c.name << "\n" << engine.DumpLogs();
}

// Each document is kept valid up to its one fault where it can be: clip "C" is listed so that a
// state check is reached and not an unknown clip. bad_event_time has an empty layer list as well,
// yet the clip's error must be reported: its time of 2 lies outside 0..1. In unknown_parameter the
// document declares no parameters, so "Fast" cannot be found.
INSTANTIATE_TEST_SUITE_P(
    Errors, AnimatorControllerBadJsonTest,
    ::testing::Values(
        BadCase{"unknown_field", R"({"_layerz": []})", "Animator controller 'Bad': unknown field '_layerz'"},
        BadCase{"no_layers", R"({})", "Animator controller 'Bad': it has no layers"},
        BadCase{"unknown_clip", R"({"_layers": [{"_name": "Base", "_states": [{"_name": "A", "_clip": "Nope"}]}]})",
                "layer 0 state 0: unknown clip 'Nope'"},
        BadCase{"wrong_kind", R"({"_layers": [{"_name": "Base", "_defaultWeight": "heavy"}]})",
                "layer 0: '_defaultWeight' must be a number"},
        BadCase{"unknown_enum",
                R"({"_parameters": [{"_name": "X", "_type": "Double"}], "_layers": [{"_name": "Base"}]})",
                "parameter 0: unknown value 'Double' of '_type'"},
        BadCase{"unknown_parameter",
                R"({"_clips": [{"_name": "C"}], "_layers": [{"_name": "Base", "_states": [{"_name": "A", "_clip": "C",
                    "_speedParameter": "Fast"}]}]})",
                "layer 'Base' state 'A' names unknown parameter 'Fast'"},
        BadCase{"duplicate_state",
                R"({"_clips": [{"_name": "C"}], "_layers": [{"_name": "Base", "_states": [{"_name": "A", "_clip": "C"},
                    {"_name": "A", "_clip": "C"}]}]})",
                "layer 'Base' has two states named 'A'"},
        BadCase{"transition_without_condition",
                R"({"_clips": [{"_name": "C"}], "_layers": [{"_name": "Base", "_states": [{"_name": "A", "_clip": "C"}],
                    "_transitions": [{"_from": "A", "_to": "A"}]}]})",
                "needs an exit time or conditions"},
        BadCase{"bad_event_time",
                R"({"_clips": [{"_name": "C", "_events": [{"_time": 2, "_functionName": "F"}]}], "_layers": []})",
                "Animation clip 'C', event 0: '_time' is a normalised time and must lie in 0..1"},
        BadCase{"missing_default_state",
                R"({"_clips": [{"_name": "C"}], "_layers": [{"_name": "Base", "_defaultState": "Z",
                    "_states": [{"_name": "A", "_clip": "C"}]}]})",
                "layer 'Base' default state 'Z' does not exist"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing
