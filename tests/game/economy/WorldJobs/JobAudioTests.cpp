// The looping job sound: heard while worked on screen, silent off screen.

#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedAudio.h"
#include "tests/game/core/Audio/AudioFixture.h"

#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldJobs::VisualResults::UninterruptedAnimations::UninterruptedAudio;

// Answers whether a point is on screen as the test says.
class StubCameraProvider final : public engine::Component, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    engine::Vector3 Position() const override { return {}; }
    engine::Vector3 Forward() const override { return engine::Vector3{0.0f, 0.0f, 1.0f}; }
    engine::Quaternion Rotation() const override { return {1.0f, 0.0f, 0.0f, 0.0f}; }
    engine::Vector3 EulerAngles() const override { return {}; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    engine::Camera& MainCamera() const override { throw std::logic_error("no camera in this test"); }
    // The point is ignored: one flag answers for every position, so a test moves the sound in and
    // out of view without placing a camera.
    bool PointInCameraView(const engine::Vector3&) const override { return onScreen; }

    bool onScreen = true;
};

// Leaves a test with an initialised, silent job sound and a camera that sees it.
class JobAudioTest : public Quorvane::Audio::Tests::AudioFixture
{
protected:
    JobAudioTest()
    {
        // An eighth of a second is exact in binary, so 0.5 s is four frames and 0.375 s three,
        // with no rounding.
        engine.SetFrameTime(0.125f);
        auto& level = Scene().CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level.Initialize();
        camera = &Scene().CreateGameObject("Camera").AddComponent<StubCameraProvider>();
        // Bound under the interface, which is how the level's services are asked for a camera. The
        // audio is initialised last, after this binding and its own fields are in place.
        level.BindAs<StubCameraProvider, Quorvane::CameraStuff::IMainCameraProvider>(*camera);
        source = &Source("Loop");
        audio = &Scene().CreateGameObject("Audio").AddComponent<UninterruptedAudio>();
        SetField(*audio, "_audioSource", engine::Ref<engine::AudioSource>(*source));
        SetField(*audio, "_soundToPlay",
                 engine::Ref<Quorvane::Core::Sounds::SoundData>(Sound(&Clip("saw"), 0.8f, true)));
        audio->Initialize();
    }

    StubCameraProvider* camera = nullptr;
    engine::AudioSource* source = nullptr;
    UninterruptedAudio* audio = nullptr;
};

// Half a second each way is enough for the full rise to the sound's 0.8 and the full fade to 0.
TEST_F(JobAudioTest, AJobSoundRisesOnScreenAndFadesWhenStoppedWhileItsSourceKeepsRunning)
{
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    audio->PlayAnimation();
    EXPECT_TRUE(source->IsPlaying());
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);

    audio->StopAnimation();
    engine.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_TRUE(source->IsPlaying()) << "silent, not stopped";
}

// Being on screen counts when the job starts: coming into view a second later does not start the
// rise, though the job was never stopped.
TEST_F(JobAudioTest, AJobSoundStartedOffScreenStaysSilentWhenItComesIntoView)
{
    camera->onScreen = false;
    audio->PlayAnimation();
    engine.StepSeconds(1.0);
    camera->onScreen = true;
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

// Unlike the test above, this sound was already up when it left the view. Three frames off screen
// are less than the half second allowed for a full fade, so it is caught on its way down and
// returns to 0.8.
TEST_F(JobAudioTest, AJobSoundCaughtMidFadeInViewRisesAgain)
{
    audio->PlayAnimation();
    engine.StepSeconds(0.5);
    camera->onScreen = false;
    engine.StepSeconds(0.375); // the view check fades it
    camera->onScreen = true;
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
}

} // namespace
} // namespace QuorvaneTests
