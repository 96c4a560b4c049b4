#pragma once

#include "engine/core/Component.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"

#include <stdexcept>
#include <vector>

namespace QuorvaneTests
{

// The project's audio player that plays nothing: writes down each sound asked for (a distant one aside) and each click,
// true for a successful one.
class RecordingAudioPlayer final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        throw std::logic_error("no sounds container here");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const Quorvane::Core::Sounds::SoundData* sound) override { played.push_back(sound); }
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData* sound, const engine::Vector3&) override
    {
        played.push_back(sound);
        return true;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool successful) override { clicks.push_back(successful); }

    std::vector<const Quorvane::Core::Sounds::SoundData*> played;
    std::vector<bool> clicks;
};

} // namespace QuorvaneTests
