// Animator controllers, override controllers and clips as content assets: named by prefabs, loaded once
// and shared, and failing with content errors that name the file and the place.

#include "AnimationTestRig.h"
#include "engine/animation/AnimationRegistration.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/Instantiate.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine::testing
{
namespace
{

namespace fs = std::filesystem;

// A content folder of its own for one test, written file by file and removed afterwards.
class TempContent
{
public:
    // Needs a running test, because the folder name is built from the current suite and test names
    // and current_test_info() is null outside one.
    TempContent()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run side by side apart, and the suite and test
        // names keep tests within one process apart.
        std::string name =
            "quorvane-anim-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name();
        // Names of parameterised tests contain slashes, as in "Errors/AnimationBadAssetTest". Left
        // in, they would turn the name into nested folders, and removing _root would leave the
        // outer ones behind.
        std::replace(name.begin(), name.end(), '/', '_');
        _root = fs::temp_directory_path() / name;
        // Clears what an aborted run with the same process id may have left, so a test sees only
        // the files it wrote itself.
        fs::remove_all(_root);
        // The project lists a single scene without objects, and its "file" entry has to match the
        // path written just below.
        Write("project.json", R"({"scenes": [{"name": "Empty", "file": "scenes/Empty.json"}], "firstScene": "Empty",
                                  "layers": ["Default"], "tags": ["Untagged"]})");
        Write("scenes/Empty.json", R"({"objects": []})");
    }
    ~TempContent()
    {
        // The overload taking an error_code reports failure without a filesystem_error. An
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    // `file` is relative to the root; an absolute path would replace the root when joined. Parent
    // folders are made on demand, and writing the same path again replaces the old text.
    void Write(const std::string& file, const std::string& text) const
    {
        const fs::path path = _root / file;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything loads it.
        std::ofstream(path) << text;
    }
    std::string Root() const { return _root.string(); }

private:
    // Owned by this object: the folder and everything in it go when it is destroyed.
    fs::path _root;
};

// A walker rig prefab whose Animator plays `controller`.
std::string RigPrefab(const std::string& controller)
{
    // `controller` is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    // The child names have to match the curve paths of the clips, such as "Hips/Spine/Arm", which
    // start below the root and leave out "Walker".
    return R"({"name": "Walker", "components": [
        {"type": "Animator", "fields": {"_controller": {"asset": ")" +
           controller + R"("}}},
        {"type": "EventRecorder"}],
      "children": [{"name": "Hips", "children": [{"name": "LegL"},
                                                 {"name": "Spine", "children": [{"name": "Arm"}]}]}]})";
}

// Adds a content folder to the engine and empty scene set up by the base. The constructor
// registers the component types, writes the clips, controllers and prefabs, and mounts the folder
// last; tests then spawn a prefab, step the engine and read bones, states and recorded events. The
// clips hold constant poses with distinct values, so a bone's position or rotation tells which
// clip is playing.
class AnimationAssetsTest : public AnimationFixture
{
protected:
    AnimationAssetsTest()
    {
        // Prefabs name their components by string, so the types are registered before any prefab
        // is loaded. The name given to EventRecorder must equal the "type" written by RigPrefab.
        RegisterAnimationComponents(engine->Components());
        engine->Components().Register<EventRecorder>("EventRecorder");

        // Both keys hold 30 degrees, so the leg's angle is the same at every point of the loop and
        // a test need not know the exact phase. The event time is a fraction of the length: 0.5 of
        // 1 second is half a second in.
        content.Write("assets/animation/clips/Walk.json", R"({"type": "AnimationClip", "fields": {
            "_length": 1, "_loop": true,
            "_curves": [{"_path": "Hips/LegL", "_rotationKeys": [{"_time": 0, "_euler": [30, 0, 0]},
                                                                {"_time": 1, "_euler": [30, 0, 0]}]}],
            "_events": [{"_time": 0.5, "_functionName": "OnFootstep", "_intParameter": 1}]}})");
        // Differs from AxeChop in two visible ways: the arm sits at x = 1 instead of 2, and there
        // is an event halfway. It carries no "_name", since a clip file takes its name from the
        // file.
        content.Write("assets/animation/clips/Chop.json", R"({"type": "AnimationClip", "fields": {
            "_length": 1,
            "_curves": [{"_path": "Hips/Spine/Arm", "_positionKeys": [{"_time": 0, "_position": [1, 0, 0]}]}],
            "_events": [{"_time": 0.5, "_functionName": "OnAnimationActionCompleted"}]}})");
        // Moves the same bone as Chop, so the arm's x alone shows which of the two was played.
        content.Write("assets/animation/clips/AxeChop.json", R"({"type": "AnimationClip", "fields": {
            "_length": 1,
            "_curves": [{"_path": "Hips/Spine/Arm", "_positionKeys": [{"_time": 0, "_position": [2, 0, 0]}]}]}})");
        // Clips inline, listed from their own files, and named by a state directly.
        content.Write("assets/animation/Walker.json", R"({"type": "AnimatorController", "fields": {
            "_parameters": [{"_name": "VelocityZ", "_type": "Float"}],
            "_clips": [
              {"_name": "Idle", "_length": 1, "_loop": true,
               "_curves": [{"_path": "Hips", "_positionKeys": [{"_time": 0, "_position": [0.5, 0, 0]}]}]},
              {"asset": "animation/clips/Walk"}
            ],
            "_layers": [{"_name": "Base", "_defaultState": "Idle",
              "_states": [{"_name": "Idle", "_clip": "Idle"}, {"_name": "Walk", "_clip": "Walk"},
                          {"_name": "Chop", "_clip": {"asset": "animation/clips/Chop"}}],
              "_transitions": [{"_from": "Idle", "_to": "Walk", "_duration": 0,
                                "_conditions": [{"_parameter": "VelocityZ", "_mode": "Greater", "_threshold": 0.5}]}]
            }]}})");
        // Replaces just "Chop", matched by the name of the clip in the base controller; Idle and
        // Walk have no entry.
        content.Write("assets/animation/AxeWalker.json", R"({"type": "AnimatorOverrideController", "fields": {
            "_controller": {"asset": "animation/Walker"},
            "_overrides": [{"_originalName": "Chop", "_clip": {"asset": "animation/clips/AxeChop"}}]}})");
        // The two prefabs are the same but for the controller, so a difference between their rigs
        // comes from the override.
        content.Write("prefabs/Walker.json", RigPrefab("animation/Walker"));
        content.Write("prefabs/AxeWalker.json", RigPrefab("animation/AxeWalker"));
        // Comes after the files above are in place. AnimationBadAssetTest still adds one more file
        // after mounting and loads it by its path.
        engine.MountContent(content.Root());
    }

    // The name is that of a file under prefabs/, without its extension. Each call makes a new rig,
    // while the controller behind it is shared.
    GameObject& Spawn(const std::string& prefab) { return Instantiate(AssetDatabase::Current().LoadPrefab(prefab)); }
    // Walks down from the rig's root one name at a time. "Hips/Spine/Arm" gives segments starting
    // at 0, 5 and 11; an empty path gives the root itself. Each name must exist among the children
    // of the bone before it.
    static Transform& Bone(GameObject& rig, const std::string& path)
    {
        Transform* bone = &rig.GetTransform();
        std::size_t start = 0;
        while (start < path.size())
        {
            // The last segment has no slash after it, so find() gives npos, and min() turns that
            // into the end of the string.
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            Transform* next = nullptr;
            // Looks at direct children only and does not stop at a match, so of two children with
            // one name the later wins.
            for (Transform* child : bone->Children())
                if (child->GetGameObject().Name() == name)
                    next = child;
            EXPECT_NE(next, nullptr) << path;
            bone = next;
            // Skips the slash. After the last segment this is size + 1, which ends the loop.
            start = end + 1;
        }
        return *bone;
    }

    // Belongs to the derived class, so it is built after the engine and its folder is removed
    // before the engine is torn down.
    TempContent content;
};

// Follows one rig from the prefab file through its controller to bones and events, first in the
// default state and then across a transition.
TEST_F(AnimationAssetsTest, APrefabsAnimatorPlaysTheControllerItNames)
{
    GameObject& walker = Spawn("Walker");
    auto& animator = *walker.GetComponent<Animator>();
    auto& events = *walker.GetComponent<EventRecorder>();
    ASSERT_TRUE(animator.HasController());
    // Compares addresses: loading by path must give the very object the prefab's Animator already
    // holds, not an equal copy.
    EXPECT_EQ(animator.RuntimeController().Get(),
              AssetDatabase::Current().Load<AnimatorController>("animation/Walker").Get());

    // The state and the pose are read only after a step has run the animation.
    engine.Step();
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Idle has a single key at x = 0.5, so the value holds at whatever time the step reached.
    EXPECT_FLOAT_EQ(Bone(walker, "Hips").LocalPosition().x, 0.5f);

    // The transition from content, to the state whose clip lives in a file of its own, with its event.
    animator.SetFloat("VelocityZ", 1.0f);
    // VelocityZ is 1, above the threshold of 0.5, and the transition has a duration of 0, so no
    // blend with Idle is left in the pose. A full second also carries Walk past its event at 0.5.
    engine.StepSeconds(1.0);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // The angle has been through a quaternion and back, so it is compared with a tolerance.
    EXPECT_NEAR(Quat::ToEuler(Bone(walker, "Hips/LegL").LocalRotation()).x, 30.0f, 1e-3f);
    // Asserted rather than expected, because the next line calls front(), which needs an entry.
    // Idle has no events, so the first entry can only be Walk's footstep, with parameter 1.
    ASSERT_GE(events.Count("OnFootstep"), 1);
    EXPECT_EQ(events.entries.front().intParameter, 1);
}

// Every comparison of assets here is by address, since separate copies with equal content would
// pass a comparison of values.
TEST_F(AnimationAssetsTest, EachAssetLoadsOnceAndIsShared)
{
    GameObject& first = Spawn("Walker");
    GameObject& second = Spawn("Walker");
    GameObject& axe = Spawn("AxeWalker");
    AssetDatabase& database = AssetDatabase::Current();
    // Loaded after the rigs were spawned, so the database has to hand back what the prefabs
    // already brought in.
    const Ref<AnimatorController> controller = database.Load<AnimatorController>("animation/Walker");
    EXPECT_EQ(first.GetComponent<Animator>()->RuntimeController().Get(), controller.Get());
    EXPECT_EQ(second.GetComponent<Animator>()->RuntimeController().Get(), controller.Get());
    const Ref<AnimatorOverrideController> override = database.Load<AnimatorOverrideController>("animation/AxeWalker");
    // RuntimeController() gives the override itself, not the controller under it. That base must
    // in turn be the same Walker object the plain rigs use, although it was reached through
    // AxeWalker.
    EXPECT_EQ(axe.GetComponent<Animator>()->RuntimeController().Get(), override.Get());
    EXPECT_EQ(override->BaseController().Get(), controller.Get());

    // A listed clip and a state's clip asset are the database's own, named by their files.
    const std::vector<AnimatorState>& states = controller->Layers()[0]._states;
    // States keep the order of the file: Idle, Walk, Chop. Walk is found by name through the
    // "_clips" list, Chop through an asset reference in the state; both ways must end at the
    // shared clip.
    EXPECT_EQ(states[1]._clip.Get(), database.Load<AnimationClip>("animation/clips/Walk").Get());
    EXPECT_EQ(states[2]._clip.Get(), database.Load<AnimationClip>("animation/clips/Chop").Get());
    EXPECT_EQ(states[2]._clip->Name(), "Chop");
    EXPECT_EQ(states[0]._clip->Name(), "Idle");
    EXPECT_EQ(states[0]._clip->Path(), ""); // inline: owned by the controller
}

// Plays the same state on both rigs in one engine, so they see the same time steps and differ only
// in their controllers.
TEST_F(AnimationAssetsTest, AnOverrideControllerFromContentSwapsAClip)
{
    GameObject& plain = Spawn("Walker");
    GameObject& axe = Spawn("AxeWalker");
    for (GameObject* rig : {&plain, &axe})
        rig->GetComponent<Animator>()->Play("Chop");
    // 0.75 seconds lies past the event at 0.5 but before the end of the one second clips, so both
    // rigs are still in the chop pose and the event has fired once.
    engine.StepSeconds(0.75);

    EXPECT_FLOAT_EQ(Bone(plain, "Hips/Spine/Arm").LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(Bone(axe, "Hips/Spine/Arm").LocalPosition().x, 2.0f);
    // The replacement brings its own events: the axe's chop has none.
    EXPECT_EQ(plain.GetComponent<EventRecorder>()->Count("OnAnimationActionCompleted"), 1);
    EXPECT_EQ(axe.GetComponent<EventRecorder>()->Count("OnAnimationActionCompleted"), 0);
    // States the override leaves alone play the base clips.
    EXPECT_TRUE(axe.GetComponent<Animator>()->HasState(0, Animator::StringToHash("Walk")));
}

// One malformed asset and the error it must give. Field and problem are compared for equality, so
// a change of wording in the loader has to be repeated here.
struct BadAsset
{
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // The place inside the asset, such as "layer 0 state 0 _clip" or "_overrides[0]._clip"; empty
    // when the error is tied to no place within it.
    const char* field;
    const char* problem;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadAsset. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadAsset& c, std::ostream* out)
{
    *out << c.name;
}

// Builds on the content fixture so that cases can refer to its controller and clips.
// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class AnimationBadAssetTest : public AnimationAssetsTest, public ::testing::WithParamInterface<BadAsset>
{
};

TEST_P(AnimationBadAssetTest, IsAContentErrorNamingTheFileAndTheField)
{
    const BadAsset& c = GetParam();
    // All cases can use one path because each test has a folder of its own.
    content.Write("assets/bad/Asset.json", c.text);
    try
    {
        // Loaded without naming a type, since the cases hold controllers, override controllers and
        // clips.
        AssetDatabase::Current().LoadAsset("bad/Asset");
        ADD_FAILURE() << c.name << ": no ContentError";
    }
    catch (const ContentError& e)
    {
        // File() is the path within the content folder, with "assets/" and the extension, while
        // ObjectPath() is the shorter path the asset is loaded by.
        EXPECT_EQ(e.File(), "assets/bad/Asset.json") << c.name;
        EXPECT_EQ(e.ObjectPath(), "bad/Asset") << c.name;
        EXPECT_EQ(e.Field(), c.field) << c.name;
        EXPECT_EQ(e.Problem(), c.problem) << c.name;
        // The error must be logged with the same text the exception carries, besides being thrown.
        EXPECT_TRUE(engine.HasLog(LogLevel::Error, e.what())) << c.name << "\n" << engine.DumpLogs();
    }
    // Nothing half-read stays behind: the next load fails the same way.
    EXPECT_THROW(AssetDatabase::Current().LoadAsset("bad/Asset"), ContentError) << c.name;
}

// Errors are placed in the asset that makes the reference: a missing Run clip is reported at the
// state naming it. A name may clash across forms, as with Walk, named by its file at clip 0 and
// inline at clip 1. Indices count from 0, so the second replacement of Chop is reported at
// _overrides[1] and points back to _overrides[0]. "_name" is refused at the top of a controller or
// clip file, though inline clips need it.
INSTANTIATE_TEST_SUITE_P(
    Errors, AnimationBadAssetTest,
    ::testing::Values(
        BadAsset{"controller_named_twice",
                 R"({"type": "AnimatorController", "fields": {"_name": "Other", "_layers": []}})", "",
                 "unknown field '_name'"},
        BadAsset{"unknown_clip_name",
                 R"({"type": "AnimatorController", "fields": {"_layers": [{"_name": "Base",
                     "_states": [{"_name": "A", "_clip": "Nope"}]}]}})",
                 "layer 0 state 0", "unknown clip 'Nope'"},
        BadAsset{"missing_clip_asset",
                 R"({"type": "AnimatorController", "fields": {"_layers": [{"_name": "Base",
                     "_states": [{"_name": "A", "_clip": {"asset": "animation/clips/Run"}}]}]}})",
                 "layer 0 state 0 _clip", "no asset 'animation/clips/Run' (assets/animation/clips/Run.json not found)"},
        BadAsset{"clip_asset_of_another_type",
                 R"({"type": "AnimatorController", "fields": {"_layers": [{"_name": "Base",
                     "_states": [{"_name": "A", "_clip": {"asset": "animation/Walker"}}]}]}})",
                 "layer 0 state 0 _clip",
                 "the asset 'animation/Walker' is a engine::AnimatorController, not a engine::AnimationClip"},
        BadAsset{"listed_clip_path_outside",
                 R"({"type": "AnimatorController", "fields": {"_clips": [{"asset": "../Walk"}], "_layers": []}})",
                 "clip 0", "the asset path '../Walk' must be relative, without '..'"},
        BadAsset{"two_clips_of_one_name",
                 R"({"type": "AnimatorController", "fields": {"_clips": [{"asset": "animation/clips/Walk"},
                     {"_name": "Walk"}], "_layers": []}})",
                 "clip 1", "a second clip named 'Walk'"},
        BadAsset{"inline_clip_event",
                 R"({"type": "AnimatorController", "fields": {"_layers": [{"_name": "Base",
                     "_states": [{"_name": "A", "_clip": {"_name": "C", "_events": [{"_time": 2,
                     "_functionName": "F"}]}}]}]}})",
                 "layer 0 state 0 event 0", "'_time' is a normalised time and must lie in 0..1"},
        BadAsset{"unknown_parameter",
                 R"({"type": "AnimatorController", "fields": {"_clips": [{"_name": "C"}], "_layers": [{"_name": "Base",
                     "_states": [{"_name": "A", "_clip": "C", "_speedParameter": "Fast"}]}]}})",
                 "", "layer 'Base' state 'A' names unknown parameter 'Fast'"},
        BadAsset{"clip_field_of_wrong_kind",
                 R"({"type": "AnimationClip", "fields": {"_curves": [{"_path": "Hips",
                     "_positionKeys": [{"_time": "soon"}]}]}})",
                 "curve 0", "'_time' must be a number"},
        BadAsset{"clip_named_twice", R"({"type": "AnimationClip", "fields": {"_name": "Other"}})", "",
                 "unknown field '_name'"},
        BadAsset{"override_without_controller",
                 R"({"type": "AnimatorOverrideController", "fields": {"_overrides": []}})", "_controller",
                 "an override controller needs the controller it overrides"},
        BadAsset{"override_of_a_clip_not_played",
                 R"({"type": "AnimatorOverrideController", "fields": {"_controller": {"asset": "animation/Walker"},
                     "_overrides": [{"_originalName": "Run", "_clip": {"asset": "animation/clips/AxeChop"}}]}})",
                 "_overrides[0]._originalName", "the controller 'Walker' plays no clip named 'Run'"},
        BadAsset{"override_without_clip",
                 R"({"type": "AnimatorOverrideController", "fields": {"_controller": {"asset": "animation/Walker"},
                     "_overrides": [{"_originalName": "Chop"}]}})",
                 "_overrides[0]._clip", "the clip that replaces 'Chop' is missing"},
        BadAsset{"override_twice",
                 R"({"type": "AnimatorOverrideController", "fields": {"_controller": {"asset": "animation/Walker"},
                     "_overrides": [{"_originalName": "Chop", "_clip": {"asset": "animation/clips/AxeChop"}},
                                    {"_originalName": "Chop", "_clip": {"asset": "animation/clips/Walk"}}]}})",
                 "_overrides[1]._originalName", "the clip 'Chop' is replaced twice (also at _overrides[0])"},
        BadAsset{"override_naming_a_controller_as_clip",
                 R"({"type": "AnimatorOverrideController", "fields": {"_controller": {"asset": "animation/Walker"},
                     "_overrides": [{"_originalName": "Chop", "_clip": {"asset": "animation/Walker"}}]}})",
                 "_overrides[0]._clip",
                 "the asset 'animation/Walker' (engine::AnimatorController 'Walker') is not a engine::AnimationClip"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing
