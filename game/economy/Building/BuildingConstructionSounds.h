#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

#include <memory>

namespace engine
{
class AudioSource;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
namespace DynamicAudioSources
{
class FadeableAudio;
}
} // namespace Quorvane::Audio

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Buildings
{

class BuildingConstructionAnimation;

// The sounds of a construction: a start and an end sound when the site is on screen, and a loop between them
// that fades out while the site is off screen and rises again when it comes back.
class BuildingConstructionSounds : public engine::Component
{
public:
    BuildingConstructionSounds();
    ~BuildingConstructionSounds() override;

    bool IsVisibleInCamera() const;
    // Null before the scene starts.
    Audio::DynamicAudioSources::FadeableAudio* ConstructionFadingAudio() const
    {
        return _constructionFadingAudio.get();
    }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAnimationStarted(BuildingConstructionAnimation& animation);
    void OnAnimationFinished(BuildingConstructionAnimation& animation);
    void OnVisibilityTimerFinished(Helpers::SimpleTimer& timer);
    void StartLoop();
    void StopLoop();

    engine::Ref<BuildingConstructionAnimation> _constructionAnimation;
    engine::Ref<Core::Sounds::SoundData> _constructionStart;
    engine::Ref<Core::Sounds::SoundData> _constructionLoop;
    engine::Ref<Core::Sounds::SoundData> _constructionEnd;
    engine::Ref<engine::AudioSource> _constructionSource;
    // [Units: s]
    float _fadeTime = 0.4f;
    // [Units: s]
    float _raiseTime = 0.4f;
    // [Units: s]
    Helpers::RangeFloat _delayBetweenCheckIfVisible{0.1f, 0.3f};
    Helpers::SimpleTimer _timerToCheckIfVisible{0.0f};
    std::unique_ptr<Audio::DynamicAudioSources::FadeableAudio> _constructionFadingAudio;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    bool _subscribed = false;
};

} // namespace Quorvane::Buildings
