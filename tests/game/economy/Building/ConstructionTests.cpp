// A building's construction: groups starting evenly over the total time, its sounds, and the door that swings
// open once the building is finished.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingConstructionSounds.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "tests/game/economy/Tiles/TileFixture.h"

#include <memory>
#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Audio::DynamicAudioSources::FadeableAudio;
using Quorvane::Buildings::BuildingConstructionAnimation;
using Quorvane::Buildings::BuildingConstructionSounds;
using Quorvane::Core::Sounds::SoundData;

// Slack in seconds for times counted in whole frames, since a start or an end is noticed at the
// end of the frame it falls in.
constexpr float Near = 0.07f;

// A construction of `groups` groups of one 0.5 s piece each, under one object, not yet initialised.
class ConstructionTest : public TileTest
{
protected:
    // The handlers write to the fixture's own counters, so a test builds one construction and
    // reads started, finished and progress straight from the fixture. The caller still has to call
    // Initialize before playing.
    BuildingConstructionAnimation& Construction(int groups, float totalTime = 2.0f)
    {
        engine::GameObject& root = Scene().CreateGameObject("Construction");
        TileBuilder b = Build();
        for (int g = 0; g < groups; ++g)
        {
            SetupOptions options;
            options.animationTime = 0.5f;
            auto& setup = b.Setup("Group" + std::to_string(g), {{static_cast<float>(g), 0.0f, 0.0f}}, options);
            // Groups are parented in order and before the scaffold, so group g is child g of the
            // root. Piece relies on this.
            setup.GetTransform().SetParent(&root.GetTransform());
        }
        // A child without a group is not one.
        Scene().CreateGameObject("Scaffold").GetTransform().SetParent(&root.GetTransform());
        auto& construction = root.AddComponent<BuildingConstructionAnimation>();
        construction.SetTotalConstructionTime(totalTime);
        // Subscribing here, before the caller plays anything, matters because PlayAnimation raises
        // its start event, and with no groups also its finish event, before it returns.
        construction.AnimationStarted.Subscribe([this](BuildingConstructionAnimation&) { ++started; });
        construction.AnimationUpdated.Subscribe([this](BuildingConstructionAnimation&, float p) { progress = p; });
        construction.AnimationFinished.Subscribe([this](BuildingConstructionAnimation&) { ++finished; });
        return construction;
    }

    // Takes a group index from 0 to groups - 1. The child at index groups is the scaffold, which
    // has no piece under it.
    engine::GameObject& Piece(BuildingConstructionAnimation& construction, int group)
    {
        return construction.GetTransform().GetChild(group)->GetChild(0)->GetGameObject();
    }

    int started = 0;
    int finished = 0;
    // Stays at -1 until the first update arrives, so a missing update cannot pass for a progress
    // of 0.
    float progress = -1.0f;
};

// The total time is split by the gaps between groups, not by the groups: 2 s over 3 - 1 gaps gives
// starts at 0, 1 and 2 s. The last piece then runs 0.5 s more, so the whole construction takes
// about 2.5 s.
TEST_F(ConstructionTest, ThreeGroupsOverTwoSecondsStartAtZeroOneAndTwoAndFinishWhenTheLastGroupEnds)
{
    auto& construction = Construction(3);
    construction.Initialize();
    EXPECT_EQ(construction.GroupsCount(), 3);
    EXPECT_FLOAT_EQ(construction.TimeBetweenAnimationStarts(), 1.0f);
    for (int g = 0; g < 3; ++g)
        EXPECT_FALSE(Piece(construction, g).ActiveSelf()) << "every piece starts off: group " << g;

    construction.PlayAnimation();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(construction.IsPlaying());
    std::vector<float> groupStarts;
    float finishedAt = -1.0f;
    float progressAtTwo = -1.0f;
    // The frame limit ends the loop even if the finish never comes. finishedAt then stays at -1
    // and the checks below fail instead of the test hanging.
    for (int frame = 1; frame <= 80 && finishedAt < 0.0f; ++frame)
    {
        // Read before the step, so that a group started within this frame shows up as a rise in
        // the count.
        const int before = construction.StartedGroupsCount();
        engine.Step();
        const float time = static_cast<float>(frame) * Frame;
        // The first group already starts inside PlayAnimation, so no step ever shows the count
        // rising for it. Its start is entered by hand as 0.
        if (frame == 1)
            groupStarts.push_back(0.0f);
        if (construction.StartedGroupsCount() > before)
            groupStarts.push_back(time);
        // The small margin absorbs float rounding in frame * Frame, which could otherwise put the
        // reading a frame late. The value is taken once, while it is still negative.
        if (progressAtTwo < 0.0f && time >= 2.0f - 1e-4f)
            progressAtTwo = progress;
        if (finished > 0)
            finishedAt = time;
    }
    ASSERT_EQ(groupStarts.size(), 3u);
    EXPECT_NEAR(groupStarts[1], 1.0f, Near);
    EXPECT_NEAR(groupStarts[2], 2.0f, Near);
    // Progress measures the total time alone. It is full at 2 s, while the last piece is still
    // moving for another 0.5 s.
    EXPECT_NEAR(progressAtTwo, 1.0f, 0.03f);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    // Last start plus piece time plus one frame, so roughly 2.0 + 0.5 s and a frame.
    EXPECT_NEAR(finishedAt, groupStarts[2] + 0.5f + Frame, Near) << "the third group's piece runs 0.5 s";
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(construction.IsPlaying());
    EXPECT_FALSE(construction.Enabled()) << "idle once finished";
    EXPECT_FALSE(Piece(construction, 2).ActiveSelf()) << "pieces switched off at the end";
    EXPECT_FLOAT_EQ(construction.AnimationSecondsLeft(), 0.0f);
}

// The interval is 0.2 / (3 - 1) = 0.1 s, so the first 0.25 s frame spans the due times of both
// remaining groups. Just one of them starts in it and the other waits for the next frame, which
// gives counts of 2 and then 3.
TEST_F(ConstructionTest, AFrameLongerThanTwoIntervalsStartsOnlyOneFurtherGroup)
{
    // Intervals of 0.1 s against frames of 0.25 s.
    auto& construction = Construction(3, 0.2f);
    construction.Initialize();
    construction.PlayAnimation();
    engine.SetFrameTime(0.25f);
    engine.Step();
    EXPECT_EQ(construction.StartedGroupsCount(), 2);
    engine.Step();
    EXPECT_EQ(construction.StartedGroupsCount(), 3);
}

TEST_F(ConstructionTest, PlayingWhilePlayingDoesNothingAndItPlaysAgainOnceFinished)
{
    auto& construction = Construction(2);
    construction.Initialize();
    construction.PlayAnimation();
    engine.StepSeconds(1.0);
    // Taken after 1 s of play. Had the second PlayAnimation restarted the run, the seconds left
    // would jump back to the full 2.0.
    const float left = construction.AnimationSecondsLeft();
    construction.PlayAnimation();
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(construction.AnimationSecondsLeft(), left);
    // With two groups the single gap is the whole 2 s, so the second group starts at 2.0 s and
    // ends at 2.5 s. The 1 + 2 = 3 s stepped in all go past that.
    engine.StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
    construction.PlayAnimation();
    EXPECT_EQ(started, 2);
    // A new run counts down from the total time again. The 0.5 s of the last piece is not part of
    // this figure.
    EXPECT_FLOAT_EQ(construction.AnimationSecondsLeft(), 2.0f);
}

// Covers both ways in: completing before any play, and cutting off a run under way. Unlike a run
// that ends by itself, completing at once leaves the pieces switched on.
TEST_F(ConstructionTest, CompletingAtOnceLeavesEveryPieceAtItsEndPoseAndRaisesNoFinish)
{
    auto& construction = Construction(3);
    construction.Initialize();
    construction.CompleteImmediate();
    for (int g = 0; g < 3; ++g)
    {
        EXPECT_NEAR(Piece(construction, g).GetTransform().LocalPosition().y, 0.0f, 1e-5f) << "group " << g;
        EXPECT_TRUE(Piece(construction, g).ActiveSelf());
    }
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(construction.IsPlaying());

    // A completed construction can still be played. This run is cut off after 0.5 s, and the 3 s
    // stepped afterwards are longer than a full run of 2.5 s, so a finish event left pending would
    // have been counted.
    construction.PlayAnimation();
    engine.StepSeconds(0.5);
    construction.CompleteImmediate();
    engine.StepSeconds(3.0);
    EXPECT_EQ(finished, 0) << "not even while it played";
}

TEST_F(ConstructionTest, WithoutGroupsItFinishesAsSoonAsItPlays)
{
    auto& construction = Construction(0);
    construction.Initialize();
    // With no groups there is no gap to divide by, as 0 - 1 would give a negative interval. The
    // interval reads 0 instead.
    EXPECT_FLOAT_EQ(construction.TimeBetweenAnimationStarts(), 0.0f);
    // No frame is stepped in this test, so both events have to come from within this call.
    construction.PlayAnimation();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1) << "it would otherwise play for ever";
    EXPECT_FALSE(construction.IsPlaying());
}

TEST_F(ConstructionTest, WithOneGroupOnlyThatGroupEverStarts)
{
    auto& construction = Construction(1);
    construction.Initialize();
    construction.PlayAnimation();
    // Long enough for the 0.5 s piece but far short of the 2 s total. The finish therefore follows
    // the end of the last group's piece and does not wait for the total time to run out.
    engine.StepSeconds(0.6);
    EXPECT_EQ(finished, 1) << "its one piece ended";
}

// The scene's camera, with a switch for what it sees.
class SwitchableCamera final : public engine::Component, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    engine::Vector3 Position() const override { return engine::Vector3{0.0f}; }
    engine::Vector3 Forward() const override { return engine::Vector3{0.0f, 0.0f, 1.0f}; }
    engine::Quaternion Rotation() const override { return engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}; }
    engine::Vector3 EulerAngles() const override { return engine::Vector3{0.0f}; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    // Throws so that code which starts to need the real camera fails loudly here instead of
    // working on a made-up one.
    engine::Camera& MainCamera() const override { throw std::logic_error("not used"); }
    // Ignores the point, so one flag puts every position on or off screen.
    bool PointInCameraView(const engine::Vector3&) const override { return visible; }
    bool visible = true;
};

// Keeps the sounds in the order of the calls and by address, so a test can check both which sound
// was asked for and when.
class SoundsLog final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        throw std::logic_error("not used");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const SoundData* sound) override { played.push_back(sound); }
    // Records the sound and reports success whatever the camera sees. An empty log in an
    // off-screen test therefore means that the call was not made at all, not that it was turned
    // down here.
    bool TryPlaySoundIfVisible(const SoundData* sound, const engine::Vector3&) override
    {
        played.push_back(sound);
        return true;
    }
    // Leaves no trace in the log, so a sound sent this way would go unnoticed by these tests.
    void PlaySoundOrDistant(const SoundData*, const SoundData*, const engine::Vector3&) override {}
    void PlayClickSound(bool) override {}
    std::vector<const SoundData*> played;
};

class ConstructionSoundsTest : public ConstructionTest
{
protected:
    // Each service container is initialised before anything is bound to it. The audio player is
    // bound to the project and the camera to the level.
    ConstructionSoundsTest()
    {
        auto& project = Scene().CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        project.Initialize();
        log = &Scene().CreateGameObject("Audio").AddComponent<SoundsLog>();
        project.BindAs<SoundsLog, Quorvane::Audio::IGlobalAudioPlayer>(*log);
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        camera = &Scene().CreateGameObject("Camera").AddComponent<SwitchableCamera>();
        level.BindAs<SwitchableCamera, Quorvane::CameraStuff::IMainCameraProvider>(*camera);
        // 80,000 samples at 8,000 a second on one channel make a clip of 10 s, longer than any run
        // in these tests.
        clip = engine::AudioClip::FromPcm("saw", 8000, 1, std::vector<float>(8000 * 10, 0.1f));
        SetField(loop, "_audioClip", engine::Ref<engine::AudioClip>(*clip));
        SetField(loop, "_volume", 0.8f);
        SetField(loop, "_loop", true);
    }

    // Builds the sounds for a construction that exists already, whether it plays yet or not. The
    // component takes up its work when the engine next steps, so tests step once before checking
    // it.
    BuildingConstructionSounds& Sounds(BuildingConstructionAnimation& construction)
    {
        auto& object = Scene().CreateGameObject("Sounds");
        source = &object.AddComponent<engine::AudioSource>();
        // With play on awake off, a playing source can be put down to the sounds component.
        source->SetPlayOnAwake(false);
        auto& sounds = object.AddComponent<BuildingConstructionSounds>();
        SetField(sounds, "_constructionAnimation", engine::Ref<BuildingConstructionAnimation>(construction));
        SetField(sounds, "_constructionStart", engine::Ref<SoundData>(start));
        SetField(sounds, "_constructionLoop", engine::Ref<SoundData>(loop));
        SetField(sounds, "_constructionEnd", engine::Ref<SoundData>(end));
        SetField(sounds, "_constructionSource", engine::Ref<engine::AudioSource>(*source));
        return sounds;
    }

    SoundsLog* log = nullptr;
    SwitchableCamera* camera = nullptr;
    // Declared before the sounds so that it is destroyed after loop, which refers to it.
    std::unique_ptr<engine::AudioClip> clip;
    // start and end have no clip, since the tests compare their addresses and never listen to
    // them.
    SoundData start, loop, end;
    engine::AudioSource* source = nullptr;
};

// The construction has two groups and ends 2.5 s after it starts. The steps below add up to 1.55 s
// before the last one, so all the fading happens while it is still being built.
TEST_F(ConstructionSoundsTest, TheLoopRisesOnScreenFadesOffScreenAndStopsWithTheEndSound)
{
    auto& construction = Construction(2);
    construction.Initialize();
    auto& sounds = Sounds(construction);
    engine.Step();
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f) << "silent until the construction plays";
    EXPECT_FALSE(sounds.Enabled());

    construction.PlayAnimation();
    EXPECT_EQ(log->played, (std::vector<const SoundData*>{&start}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(sounds.ConstructionFadingAudio()->State(), FadeableAudio::FadeAudioState::Raising);
    engine.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f) << "full is the loop's own volume, reached over 0.4 s";

    camera->visible = false;
    // As long as the longest gap between two checks, so one has surely noticed the camera. Even if
    // it came after 0.1 s, the fade is still under way.
    engine.StepSeconds(0.3);
    EXPECT_EQ(sounds.ConstructionFadingAudio()->State(), FadeableAudio::FadeAudioState::Fading)
        << "a check comes every 0.1 to 0.3 s";
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "off screen the loop runs on, silent";

    camera->visible = true;
    // The check comes at 0.1 s at the earliest, which leaves at most 0.2 s of the 0.4 s rise
    // behind it, so the state still reads Raising.
    engine.StepSeconds(0.3);
    EXPECT_EQ(sounds.ConstructionFadingAudio()->State(), FadeableAudio::FadeAudioState::Raising);

    // Takes the time to 3.55 s, past the end at 2.5 s.
    engine.StepSeconds(2.0);
    EXPECT_EQ(log->played, (std::vector<const SoundData*>{&start, &end}));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(sounds.Enabled());
}

TEST_F(ConstructionSoundsTest, OffScreenTheStartAndEndSoundsAreNotPlayedAndALoopJoinsAConstructionUnderWay)
{
    camera->visible = false;
    auto& construction = Construction(2);
    construction.Initialize();
    // Played before the sounds object exists, so the component cannot hear the start event and has
    // to find the construction already playing.
    construction.PlayAnimation();
    auto& sounds = Sounds(construction);
    engine.Step();
    EXPECT_TRUE(source->IsPlaying()) << "the construction already played when the scene started";
    EXPECT_TRUE(sounds.Enabled());
    // The loop runs although nothing is visible, but at no volume, ready to be raised once the
    // camera sees it.
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    engine.StepSeconds(3.0);
    EXPECT_TRUE(log->played.empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(TileTest, AFinishedBuildingStopsItsDoorOpeningByItselfClosesItAndSwingsItOpenInItsDirection)
{
    using Quorvane::Environment::Doors::Door;
    engine::GameObject& doorObject = Scene().CreateGameObject("Door");
    engine::GameObject& leaf = Scene().CreateGameObject("Leaf");
    leaf.GetTransform().SetParent(&doorObject.GetTransform());
    // The leaf starts at 30 degrees, neither closed nor open, so the jump to 0 can be told apart
    // from a leaf that was never touched.
    leaf.GetTransform().SetLocalEulerAngles(engine::Vector3{0.0f, 30.0f, 0.0f});
    auto& door = doorObject.AddComponent<Door>();
    auto& subDoor = leaf.AddComponent<Quorvane::Environment::Doors::SubDoor>();
    SetField(subDoor, "_openedRotation", engine::Vector3{0.0f, 90.0f, 0.0f});
    SetField(subDoor, "_inversedOpenedRotation", engine::Vector3{0.0f, -90.0f, 0.0f});
    SetField(door, "_subDoors", std::vector<engine::Ref<Quorvane::Environment::Doors::SubDoor>>{engine::Ref(subDoor)});
    engine::GameObject& triggerObject = Scene().CreateGameObject("DoorTrigger");
    triggerObject.GetTransform().SetParent(&doorObject.GetTransform());
    auto& trigger = triggerObject.AddComponent<Quorvane::Triggers::CharacterTrigger>();
    auto& autoOpening = doorObject.AddComponent<Quorvane::Environment::Doors::DoorAutoOpening>();
    SetField(autoOpening, "_door", engine::Ref<Door>(door));
    SetField(autoOpening, "_triggerToOpen", engine::Ref<Quorvane::Triggers::CharacterTrigger>(trigger));
    auto& particles = Scene().CreateGameObject("FirstEnter").AddComponent<engine::ParticleSystem>();

    auto& visual = Scene().CreateGameObject("Building").AddComponent<Quorvane::Buildings::BuildingVisual>();
    SetField(visual, "_openDirection", Door::OpenDirection::Inverse);
    SetField(visual, "_mainDoor", engine::Ref<Quorvane::Environment::Doors::DoorAutoOpening>(autoOpening));
    SetField(visual, "_firstEnterParticles", engine::Ref<engine::ParticleSystem>(particles));
    visual.Initialize();
    engine.Step();

    // The checks up to the next step see what this call does by itself: the leaf is at 0 while the
    // door already counts as open, because the swing needs frames to run.
    visual.OpenDoorAfterBuildingFinished();
    EXPECT_FALSE(trigger.GetGameObject().ActiveSelf()) << "the door no longer opens by itself";
    EXPECT_TRUE(door.IsOpen());
    EXPECT_NEAR(leaf.GetTransform().LocalEulerAngles().y, 0.0f, 0.01f) << "closed at once first";
    EXPECT_TRUE(particles.IsPlaying());
    engine.StepSeconds(1.0);
    // The inverse rotation of -90 degrees reads back as 360 - 90 = 270.
    EXPECT_NEAR(leaf.GetTransform().LocalEulerAngles().y, 270.0f, 0.01f) << "the inverse opened pose";
    EXPECT_FALSE(subDoor.IsAnimating()) << "idle once open";

    // The normal direction would lead to 90, so a leaf still at 270 shows that the call was
    // ignored.
    door.Open(Door::OpenDirection::Normal);
    engine.StepSeconds(1.0);
    EXPECT_NEAR(leaf.GetTransform().LocalEulerAngles().y, 270.0f, 0.01f) << "an open door does not open again";
}

TEST_F(TileTest, ABuildingWithoutAMainDoorOpensNothing)
{
    auto& visual = Scene().CreateGameObject("Building").AddComponent<Quorvane::Buildings::BuildingVisual>();
    visual.Initialize();
    // Neither a door nor particles are set on this visual, and the call has to get by without
    // both.
    visual.OpenDoorAfterBuildingFinished();
    visual.Hide();
    EXPECT_FALSE(visual.GetGameObject().ActiveSelf());
    visual.Show();
    EXPECT_TRUE(visual.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace QuorvaneTests
