// The job visuals: one-shot results, the storage glow, the rope, the look-following additions and validators.

#include "WorldJobsFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/WorldJobs/JobAdditions/ChangeParticlesOnJobVariant.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"
#include "game/economy/WorldJobs/RodRopeAnimation.h"
#include "game/economy/WorldJobs/StorageGlow.h"
#include "game/economy/WorldJobs/VisualResults/ChestAnimationResult.h"
#include "game/economy/WorldJobs/VisualResults/PlayParticlesAtThisPositionResult.h"
#include "game/economy/WorldJobs/VisualResults/PlaySoundResult.h"
#include "game/economy/WorldJobs/VisualResults/SetObjectActiveVisualResult.h"
#include "game/economy/WorldJobs/VisualValidators/EggRuinsVisualValidator.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "tests/game/economy/WorldResources/EconomyFixture.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::WorldJobs::VisualResults;
using Quorvane::WorldJobs::StorageGlow;
using Quorvane::WorldJobs::WorldJobStaticOpenVisualData;
using Quorvane::WorldJobs::WorldResourcesJobStorage;

// Plays the visual through a player of its own and advances it by whole frames of 1/8 s.
class VisualTest : public WorldJobsTest
{
protected:
    // The base fixture has already loaded the scene and all members hold their initial values when
    // this body runs, so the player can be initialised here.
    VisualTest() { player.Initialize(); }

    int completed = 0;
    // Calling this again with the same visual is a replay, and it initialises the visual anew. One
    // flag serves the whole fixture, so only the first visual a test plays feeds the completed
    // counter; a second, different visual would play uncounted.
    void Play(VisualResult& visual)
    {
        visual.Initialize();
        if (!_followed)
        {
            // Subscribing on a replay too would add 2 to the counter for a single completion.
            visual.Completed.Add(Quorvane::Helpers::Action<VisualResult&>::Of(_onCompleted));
            _followed = true;
        }
        player.AddVisualsToPlay({engine::Ref<VisualResult>(visual)});
    }
    // The player gets its time here. 1/8 s is exact in binary, so Frames(4) sums to exactly 0.5 s
    // and a time limit is met on the expected frame without rounding.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            player.Update(Frame);
    }

    Quorvane::WorldJobs::VisualResultPlayer player;

private:
    bool _followed = false;
    std::function<void(VisualResult&)> _onCompleted = [this](VisualResult&) { ++completed; };
};

// In frames of 1/8 s the chest opens in 4, waits 2 s or 16, and closes in 6. The first replay
// falls 2 frames into the opening and is ignored, so Idle comes after 4 frames in all. The second
// falls 8 frames into the wait: the chest opens for 4 frames again and then waits the full 16, not
// the 8 that were left.
TEST_F(VisualTest, AChestReplayedWhileOpenOpensAgainAndWaitsAnewWhileReplayingItWhileItOpensChangesNothing)
{
    engine::GameObject& lid = ActiveScene().CreateGameObject("Lid");
    auto& chest = Make<ChestAnimationResult>("Chest");
    SetField(chest, "_chestTop", engine::Ref<engine::Transform>(lid.GetTransform()));
    SetField(chest, "_openedRotation", engine::Vector3{-90.0f, 0.0f, 0.0f});
    SetField(chest, "_openAnimationTime", 0.5f);
    SetField(chest, "_closeAnimationTime", 0.75f);

    Play(chest);
    Frames(2);
    Play(chest);
    EXPECT_EQ(chest.CurrentState(), ChestAnimationResult::AnimationState::Opening);
    Frames(2);
    EXPECT_EQ(chest.CurrentState(), ChestAnimationResult::AnimationState::Idle)
        << "the replay while opening did not restart it";
    Frames(8);
    Play(chest);
    EXPECT_EQ(chest.CurrentState(), ChestAnimationResult::AnimationState::Opening);
    Frames(4);
    // Fifteen frames of waiting are 1.875 s, one frame short of the limit. Had the old wait gone
    // on with its remaining 8 frames, the chest would no longer be Idle.
    Frames(15);
    EXPECT_EQ(chest.CurrentState(), ChestAnimationResult::AnimationState::Idle) << "the 2 s wait began anew";
    EXPECT_EQ(completed, 0);
    // One frame ends the wait and six close the lid. Three calls of Play give one completion,
    // because it is reported on closing and not per play.
    Frames(1 + 6);
    EXPECT_EQ(chest.CurrentState(), ChestAnimationResult::AnimationState::Closed);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().x, 0.0f, 1e-3f);
}

// No Frames call is needed, as completed is 1 straight after Play. Over two plays the lamp goes
// off and on again while the door, deactivated twice, stays off, which tells a toggle from a plain
// set.
TEST_F(VisualTest, InvertActiveSwitchesAnActiveObjectOffAndOnAgainNextTime)
{
    engine::GameObject& lamp = ActiveScene().CreateGameObject("Lamp");
    engine::GameObject& door = ActiveScene().CreateGameObject("Door");
    auto& visual = Make<SetObjectActiveVisualResult>("Switch");
    SetField(visual, "_objectActions",
             std::vector<SetObjectActiveVisualResult::ObjectAction>{
                 {engine::Ref<engine::GameObject>(lamp), SetActiveAction::InvertActive},
                 {engine::Ref<engine::GameObject>(door), SetActiveAction::Deactivate}});

    Play(visual);
    EXPECT_FALSE(lamp.ActiveSelf());
    EXPECT_FALSE(door.ActiveSelf());
    EXPECT_EQ(completed, 1);
    Play(visual);
    EXPECT_TRUE(lamp.ActiveSelf());
    EXPECT_FALSE(door.ActiveSelf());
}

// Counts sounds played and answers on screen or not as told.
class StubAudioPlayer final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    // There is no container to return a reference to, so a call ends in an exception.
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        throw std::logic_error("unused");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const Quorvane::Core::Sounds::SoundData*) override {}
    // tried goes up on every call but heard only while onScreen holds, so a test can tell a sound
    // that was refused from one that was never requested.
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData*, const engine::Vector3&) override
    {
        ++tried;
        heard += onScreen ? 1 : 0;
        return onScreen;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool) override {}

    bool onScreen = true;
    int tried = 0;
    int heard = 0;
};

// The delay of 0.5 s is 4 frames: after 3 frames, 0.375 s, nothing has been tried, and the 4th
// frame plays. The second round runs with the stub answering false; heard stays at 1 while
// completed still reaches 2, so a refused sound does not hold up completion.
TEST_F(VisualTest, ASoundDelayedHalfASecondPlaysOnTheFirstFrameAtItAndCompletesEvenOffScreen)
{
    auto& project = Make<Quorvane::Core::ProjectServices>("Project");
    project.Initialize();
    auto& audio = Make<StubAudioPlayer>("Audio");
    // The test hands the sound no player, so this binding is its way to the stub and has to be in
    // place before the sound is played.
    project.BindAs<StubAudioPlayer, Quorvane::Audio::IGlobalAudioPlayer>(audio);
    auto& sound = Make<PlaySoundResult>("Sound");
    SetField(sound, "_delayBeforePlay", 0.5f);

    Play(sound);
    Frames(3);
    EXPECT_EQ(audio.tried, 0);
    Frames(1);
    EXPECT_EQ(audio.heard, 1);
    EXPECT_EQ(completed, 1);
    // Four more frames make a second full delay, long enough to expose a sound that repeats after
    // completing.
    Frames(4);
    EXPECT_EQ(audio.tried, 1) << "played once";

    audio.onScreen = false;
    Play(sound);
    Frames(4);
    EXPECT_EQ(audio.heard, 1);
    EXPECT_EQ(completed, 2);
}

// Gives the glow tests a suite name of their own; the set-up comes from the economy fixture, whose
// helpers make the resource kinds and items.
class GlowTest : public EconomyTest
{
};

// The size runs from position 0 and scale 1 at one item to the big transform at three, by the
// share (count - 1) / 2 held at 1. Two items give 0.5, so y = 0.5 * 2 = 1 and scale = 1 + 0.5 * 2
// = 2; a fourth item changes nothing.
TEST_F(GlowTest, AStorageGlowGrowsFromOneToThreeItemsAndGoesOutWithTheLast)
{
    auto& storage = ActiveScene().CreateGameObject("Storage").AddComponent<WorldResourcesJobStorage>();
    storage.SetMaxResourcesCount(5);
    engine::GameObject& glowObject = ActiveScene().CreateGameObject("Glow");
    // The object stays inactive while its fields are set, so the glow does not start without a
    // holder or particles.
    glowObject.SetActive(false);
    auto& particles = ActiveScene().CreateGameObject("Particles").AddComponent<engine::ParticleSystem>();
    auto& glow = glowObject.AddComponent<StorageGlow>();
    SetField(glow, "_resourceHolder", engine::Ref<WorldResourcesHolder>(storage));
    SetField(glow, "_particles", engine::Ref<engine::ParticleSystem>(particles));
    Quorvane::LocalTransformData big;
    big.Position = engine::Vector3{0.0f, 2.0f, 0.0f};
    big.Scale = engine::Vector3{3.0f};
    SetField(glow, "_maxSizeTransformData", big);
    glowObject.SetActive(true);
    // Lets the glow start while the storage is empty, so the cases below test how it reacts to
    // items arriving later.
    engine.Step(1);
    WorldResourceType& wood = MakeKind("Wood");

    struct Case
    {
        int count;
        float y;
        float scale;
    };
    int made = 0;
    for (const Case& test : {Case{1, 0.0f, 1.0f}, Case{2, 1.0f, 2.0f}, Case{3, 2.0f, 3.0f}, Case{4, 2.0f, 3.0f}})
    {
        // Tops the storage up to the case's count without emptying it, so each case adds one item
        // to the case before; made runs on across cases to keep the names distinct.
        while (storage.StoredResourcesCount() < test.count)
            ASSERT_TRUE(storage.TryAddResource(MakeItem("W" + std::to_string(made++), &wood)));
        EXPECT_TRUE(particles.IsPlaying()) << test.count;
        EXPECT_FLOAT_EQ(particles.GetTransform().LocalPosition().y, test.y) << test.count;
        EXPECT_FLOAT_EQ(particles.GetTransform().LocalScale().x, test.scale) << test.count;
    }
    while (storage.StoredResourcesCount() > 0)
        storage.RemoveLastStoredResource();
    // Only emission is checked, so nothing is demanded of particles already in the air.
    EXPECT_FALSE(particles.IsEmitting());
}

// A look's index picks the particles at the same index: 0 is smoke, 1 is sparks, and 2 has none,
// as there are three looks but two particle systems. Three additions share one result and are made
// before the job starts, after it with the unusable look, and after it with a usable one.
TEST_F(VisualTest, AVariantAdditionGivesTheResultsTheChosenLooksParticlesAndRefusesALookWithoutParticles)
{
    TestState& state = Make<TestState>("State");
    WorldJob& job = MakeJob({&state});
    job.SubVisuals().push_back({engine::Ref(MakeLook(1.0f)), {}});
    job.SubVisuals().push_back({engine::Ref(MakeLook(2.0f)), {}});
    job.SubVisuals().push_back({engine::Ref(MakeLook(3.0f)), {}});
    job.Initialize();
    auto& smoke = Make<engine::ParticleSystem>("Smoke");
    auto& sparks = Make<engine::ParticleSystem>("Sparks");
    auto& result = Make<PlayParticlesAtThisPositionResult>("Puff");
    // The fields must be set before activation lets the addition start, hence the inactive object;
    // the engine step after each call gives it the frame to start in.
    auto make = [&](const std::string& name) -> Quorvane::WorldJobs::JobAdditions::ChangeParticlesOnJobVariant&
    {
        engine::GameObject& go = ActiveScene().CreateGameObject(name);
        go.SetActive(false);
        auto& addition = go.AddComponent<Quorvane::WorldJobs::JobAdditions::ChangeParticlesOnJobVariant>();
        SetField(addition, "_mainJob", engine::Ref<WorldJob>(job));
        SetField(addition, "_particleVariants",
                 std::vector<engine::Ref<engine::ParticleSystem>>{engine::Ref<engine::ParticleSystem>(smoke),
                                                                  engine::Ref<engine::ParticleSystem>(sparks)});
        SetField(addition, "_playParticlesVisualResults",
                 std::vector<engine::Ref<PlayParticlesAtThisPositionResult>>{
                     engine::Ref<PlayParticlesAtThisPositionResult>(result)});
        go.SetActive(true);
        return addition;
    };

    make("Waiting");
    engine.Step(1);
    EXPECT_EQ(result.Particles(), nullptr) << "it waits for the job's start";
    job.ActivateVariant(1);
    job.StartWorking();
    EXPECT_EQ(result.Particles(), &sparks);

    job.ActivateVariant(2);
    make("Late");
    engine.Step(1);
    EXPECT_EQ(result.Particles(), &sparks) << "no particles for look 2: nothing changes";
    // This counts the errors of the whole test so far. Two additions are alive by now, yet the
    // unusable look is reported once, not once by each.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1);
    job.ActivateVariant(0);
    make("Started");
    engine.Step(1);
    EXPECT_EQ(result.Particles(), &smoke) << "an already started job applies at once";
}

// The follower looks up the egg's current look in its map and gives the ruins the paired look and
// objects, so blue leads to ruinsBlue and blueRuin. Looks are told apart as objects and not by
// their values: all three egg looks have speed 1.
TEST_F(VisualTest, ALookFollowerShowsTheMappedLookOfTheOtherJobsChoiceAndAnUnmappedChoiceChangesNothing)
{
    WorldJob& egg = MakeJob({&Make<TestState>("EggState")}, "Egg");
    auto& red = MakeLook(1.0f);
    auto& blue = MakeLook(1.0f);
    auto& green = MakeLook(1.0f);
    egg.SubVisuals().push_back({engine::Ref(red), {}});
    egg.SubVisuals().push_back({engine::Ref(blue), {}});
    egg.SubVisuals().push_back({engine::Ref(green), {}});
    egg.Initialize();
    auto& ruinsRed = MakeLook(1.0f);
    auto& ruinsBlue = MakeLook(2.0f);
    engine::GameObject& redRuin = ActiveScene().CreateGameObject("RedRuin");
    engine::GameObject& blueRuin = ActiveScene().CreateGameObject("BlueRuin");
    auto& validator = Make<Quorvane::WorldJobs::VisualValidator::EggRuinsVisualValidator>("Follower");
    using Entry = Quorvane::WorldJobs::VisualValidator::EggRuinsVisualValidator::VisualsMapEntry;
    SetField(validator, "_eggJobVisual", engine::Ref<WorldJob>(egg));
    SetField(validator, "_visualsMap",
             std::vector<Entry>{{engine::Ref(red), {engine::Ref(ruinsRed), {engine::Ref(redRuin)}}},
                                {engine::Ref(blue), {engine::Ref(ruinsBlue), {engine::Ref(blueRuin)}}}});
    WorldJob& ruins = MakeJob({&Make<TestState>("RuinsState")}, "Ruins");
    SetField(ruins, "_visualValidator",
             engine::Ref<Quorvane::WorldJobs::VisualValidator::JobVisualValidator>(validator));
    // The ruins list only ruinsRed as their own, so ruinsBlue can reach them only through the
    // follower's map.
    ruins.SubVisuals().push_back({engine::Ref(ruinsRed), {}});

    // The egg needs its look before the ruins initialise, because their first look is settled in
    // that call.
    egg.ActivateVariant(1);
    ruins.Initialize();
    EXPECT_EQ(ruins.CurrentJobData(), &ruinsBlue);
    EXPECT_FLOAT_EQ(ruins.SpeedMultiplier(), 2.0f);
    EXPECT_TRUE(blueRuin.ActiveSelf());
    EXPECT_FALSE(redRuin.ActiveSelf());

    engine.Logs().Clear();
    egg.ActivateVariant(2);
    // Index 0 is ruinsRed in the ruins' own list, but the egg now shows green, which the map
    // lacks. The request ends in one error, and both ruinsBlue and its active object stay.
    ruins.ActivateVariant(0);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1);
    EXPECT_EQ(ruins.CurrentJobData(), &ruinsBlue);
    EXPECT_TRUE(blueRuin.ActiveSelf());
}

} // namespace
} // namespace QuorvaneTests
