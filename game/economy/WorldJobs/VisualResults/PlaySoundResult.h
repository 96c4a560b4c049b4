#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::WorldJobs::VisualResults
{

// Plays a sound after a delay, only when this position is on screen; completes when the delay has passed, heard
// or not.
class PlaySoundResult final : public VisualResult
{
public:
    void UpdateVisualAnimation(float deltaTime) override;
    void Play() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;

private:
    void PlaySound();

    // [Units: s]
    float _delayBeforePlay = 0.0f;
    engine::Ref<Core::Sounds::SoundData> _soundToPlay;
    float _passedTime = 0.0f;
    bool _soundPlayed = false;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
};

} // namespace Quorvane::WorldJobs::VisualResults
