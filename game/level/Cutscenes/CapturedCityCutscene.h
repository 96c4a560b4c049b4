#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/level/Cutscenes/DelayedSound.h"

#include <memory>
#include <vector>

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
class VirtualCamera;
} // namespace engine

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
class Player;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment::Projectiles
{
class ICombatStuffCreator;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::Splines
{
class SplineRoad;
}

namespace Quorvane::UI::SpeechBubbles
{
class DialogPlayer;
class ISpeechBubbleCreator;
} // namespace Quorvane::UI::SpeechBubbles

namespace Quorvane::Level::Cutscenes
{

// The intro's closing view of the captured city: the hero swims before it with his vow of revenge while the boss
// gloats, the camera moves from `_startCamera` to `_targetCamera` (cut, then a 5 s blend), the walking enemies
// and the fires show, fireballs fly from a random launch point to a random land point every
// `_delayBetweenLaunches`, and `_delayBeforeStartFlagAnimations` after the start the enemy flags rise. Per-frame
// work only from the swim or the start on.
class CapturedCityCutscene final : public engine::Component
{
public:
    static constexpr float TargetCameraBlendTime = 5.0f; // [Units: s]

    CapturedCityCutscene();
    ~CapturedCityCutscene() override;

    void Construct(CameraStuff::ICameraController* cameraController,
                   Environment::Projectiles::ICombatStuffCreator* combatStuffCreator,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                   Audio::IGlobalAudioPlayer* audioPlayer);
    // Builds the road, stops the fires, prepares the flags and the boss's speech; the city waits hidden. Without
    // cameras, swim point, boss, launch or land points it is a configuration error naming the field.
    void Initialize();

    // The hero at the swim point, drifting from now on, speaking his vow.
    void StartPlayerSwimming(Characters::Player& player);
    void ActivateCutscene();

    bool IsInitialized() const { return _initialized; }
    bool IsPlayerSwimming() const { return _isPlayerSwimming; }
    bool IsCutsceneStarted() const { return _cutsceneStarted; }
    float LaunchTimeLeft() const { return _launchProjectileDelayTimer.TimeLeft(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnLaunchTimerFinished(Helpers::SimpleTimer& timer);
    void PlayFlagAnimations();

    engine::Ref<engine::VirtualCamera> _startCamera;
    engine::Ref<engine::VirtualCamera> _targetCamera;
    // Of the hero and his swim point. [Units: wu/s]
    float _swimSpeed = 0.0f;
    engine::Ref<engine::Transform> _playerSwimPoint;
    // Built at initialisation; none is allowed.
    engine::Ref<Splines::SplineRoad> _road;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<engine::GameObject> _aliveWalkingEnemies;
    engine::Ref<engine::Transform> _boss;
    // [Units: wu]
    engine::Vector3 _dialogOffset{0.0f, 1.0f, 0.0f};
    float _bossDialogScale = 2.0f;
    engine::Ref<Dialogs::DialogData> _bossWinDialog;
    engine::Ref<Dialogs::DialogData> _playerRevengeDialog;
    std::vector<DelayedSound> _soundsToPlay;
    // From the start. [Units: s]
    float _delayBeforeStartFlagAnimations = 4.0f;
    std::vector<engine::Ref<GenericAnimations::GenericAnimation>> _flagAnimations;
    // [Units: s] [Limit: 0 < Min <= Max]
    Helpers::RangeFloat _delayBetweenLaunches{0.1f, 0.5f};
    std::vector<engine::Ref<engine::Transform>> _launchPoints;
    std::vector<engine::Ref<engine::Transform>> _landPoints;

    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Environment::Projectiles::ICombatStuffCreator> _combatStuffCreator;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    std::unique_ptr<UI::SpeechBubbles::DialogPlayer> _bossDialogPlayer;
    engine::Ref<Characters::Player> _player;
    bool _isPlayerSwimming = false;
    bool _cutsceneStarted = false;
    bool _initialized = false;
    Helpers::SimpleTimer _launchProjectileDelayTimer{0.0f};
};

} // namespace Quorvane::Level::Cutscenes
