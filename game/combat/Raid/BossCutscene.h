#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Environment::Raid
{

class FakeBoss;
class PushCharactersAwayZone;

// The boss's arrival: his stand-in speaks, jumps onto his place and the real boss lands with a shock wave. Until
// then the real boss is hidden with his logic off, so nothing can hit him.
class BossCutscene final : public engine::Component
{
public:
    // Every service may be null (the part it serves is skipped).
    void Construct(Characters::Character& boss, UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                   CameraStuff::ICameraController* cameraController, Audio::IGlobalAudioPlayer* globalAudioPlayer);
    void Initialize();
    // Once; later calls do nothing.
    void StartCutScene();

    bool CutSceneStarted() const { return _cutSceneStarted; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnFakeBossAnimationEnded(FakeBoss& fakeBoss);
    void OnBossDied(Combat::Health::IDamageable& damageable);
    void AnimateToDefaultFov();

    engine::Ref<FakeBoss> _fakeBoss;
    engine::Ref<PushCharactersAwayZone> _pushZone;
    engine::Ref<engine::ParticleSystem> _groundImpactParticles;
    engine::Ref<Dialogs::DialogData> _bossDialog;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeJump = 0.0f;
    float _shakeScreenPower = 20.0f;
    // [Units: s]
    float _shakeScreenDuration = 0.5f;
    engine::Ref<Core::Sounds::SoundData> _landSound;

    engine::Ref<Characters::Character> _boss;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _cutSceneStarted = false;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
