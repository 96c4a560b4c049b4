#pragma once

#include "engine/core/Ref.h"
#include "game/core/Audio/DynamicAudioSources/FadeableAudio.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/economy/WorldJobs/Contracts/UninterruptedAnimation.h"

#include <memory>

namespace engine
{
class AudioSource;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

// A looping sound while a timed state is worked, heard only while its place is on screen: it rises when played in
// view, fades on stop, and every 0.1 to 0.3 s follows the view. A sound started off screen stays silent until it is
// caught mid-fade in view or played again.
class UninterruptedAudio final : public UninterruptedAnimation
{
public:
    void Initialize() override;
    void ResetAnimation() override {}
    void PlayAnimation() override;
    void StopAnimation() override;
    void SetAnimationSpeedMultiplier(float) override {}

    bool IsAnimationPlaying() const { return _isAnimationPlaying; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnCheckTimerFinished(Helpers::SimpleTimer& timer);
    bool InView() const;

    engine::Ref<Core::Sounds::SoundData> _soundToPlay;
    engine::Ref<engine::AudioSource> _audioSource;
    // [Units: s]
    float _fadeTime = 0.5f;
    // [Units: s]
    float _raiseTime = 0.5f;
    Helpers::RangeFloat _delayBetweenCheckIfVisible{0.1f, 0.3f};
    std::unique_ptr<Audio::DynamicAudioSources::FadeableAudio> _fadingAudioSource;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    bool _isAnimationPlaying = false;
    std::unique_ptr<Helpers::SimpleTimer> _timerToCheckIfVisible;
};

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
