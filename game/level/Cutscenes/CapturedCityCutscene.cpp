/*
 * Runs a staged scene in two parts that are started separately: a hero drifting along with a swim
 * point, and the main show of camera, sounds, particles, flags and fireballs. Services arrive
 * through Construct; Initialize then checks the scene references, puts the props in their waiting
 * state and switches Update off. StartPlayerSwimming and ActivateCutscene each raise a flag and
 * switch Update on again, and Update reads those flags to decide what to advance. The launch
 * timer's event leads to OnLaunchTimerFinished, which sets the next delay and so keeps the
 * launches going. Delayed steps run from coroutines instead.
 */
#include "game/level/Cutscenes/CapturedCityCutscene.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Maker/Extensions.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

#include <string>

namespace Quorvane::Level::Cutscenes
{

namespace
{
constexpr const char* ComponentName = "CapturedCityCutscene";

// Reports the first problem found, naming the field and a zero-based index: a list whose third
// entry is unset gives "has an empty _launchPoints entry 2". OnLaunchTimerFinished picks at random
// from these lists, so they must hold something.
void RequirePoints(const engine::Component& owner, const std::vector<engine::Ref<engine::Transform>>& points,
                   const char* field)
{
    if (points.empty())
        Helpers::ThrowMisconfigured(owner, ComponentName, std::string("has no ") + field);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!points[i])
            Helpers::ThrowMisconfigured(owner, ComponentName,
                                        std::string("has an empty ") + field + " entry " + std::to_string(i));
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// DialogPlayer, and the unique_ptr member needs the complete type to delete it.
CapturedCityCutscene::CapturedCityCutscene() = default;
CapturedCityCutscene::~CapturedCityCutscene() = default;

// Null services are not rejected here. The code tests a service reference before using it, so a
// missing one drops its own part of the scene and the rest still runs.
void CapturedCityCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                     Environment::Projectiles::ICombatStuffCreator* combatStuffCreator,
                                     UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                                     Audio::IGlobalAudioPlayer* audioPlayer)
{
    _cameraController.Reset(cameraController);
    _combatStuffCreator.Reset(combatStuffCreator);
    _speechBubbleCreator.Reset(speechBubbleCreator);
    _audioPlayer.Reset(audioPlayer);
}

void CapturedCityCutscene::Initialize()
{
    // The required references are checked before anything is changed, so a configuration error
    // leaves the props as they were and IsInitialized false.
    if (!_startCamera)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startCamera");
    if (!_targetCamera)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _targetCamera");
    if (!_playerSwimPoint)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _playerSwimPoint");
    if (!_boss)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _boss");
    RequirePoints(*this, _launchPoints, "_launchPoints");
    RequirePoints(*this, _landPoints, "_landPoints");

    // From here on the references are optional, and unset ones are skipped.
    if (Splines::SplineRoad* road = _road.Get())
        road->Rebuild();
    for (const engine::Ref<engine::ParticleSystem>& particles : _particles)
        if (engine::ParticleSystem* system = particles.Get())
        {
            system->Stop(true);
            system->Clear(true);
        }
    // Prepared now because PlayFlagAnimations only calls Play, some time after the start.
    for (const engine::Ref<GenericAnimations::GenericAnimation>& flag : _flagAnimations)
        if (GenericAnimations::GenericAnimation* animation = flag.Get())
            animation->Initialize();
    if (engine::GameObject* enemies = _aliveWalkingEnemies.Get())
        enemies->SetActive(false);
    // The dereference relies on the _boss check above. A repeated Initialize replaces the earlier
    // dialog player.
    _bossDialogPlayer = std::make_unique<UI::SpeechBubbles::DialogPlayer>(*_boss, _dialogOffset, _bossDialogScale);
    // Only the first delay is drawn here. It does not run down until ActivateCutscene sets
    // _cutsceneStarted, however long the swim lasts.
    _launchProjectileDelayTimer.SetTimeLeft(_delayBetweenLaunches.RandomValue());
    // The guard keeps a repeated Initialize from subscribing the handler again; _initialized is
    // therefore set only after this test.
    if (!_initialized)
        _launchProjectileDelayTimer.Finished.Subscribe(this, &CapturedCityCutscene::OnLaunchTimerFinished);
    SetEnabled(false);
    _initialized = true;
}

// Can run before ActivateCutscene or without it: fireballs stay off because _cutsceneStarted is
// not touched. A missing swim point leaves the hero where he is, and he does not drift either,
// since Update takes the direction from that point.
void CapturedCityCutscene::StartPlayerSwimming(Characters::Player& player)
{
    _player.Reset(&player);
    if (engine::Transform* point = _playerSwimPoint.Get())
        player.GetTransform().SetPositionAndRotation(point->Position(), point->Rotation());
    _isPlayerSwimming = true;
    // The hero is passed as his own dialog provider, while the boss speaks through the
    // DialogPlayer built in Initialize.
    if (UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get())
        if (Dialogs::DialogData* vow = _playerRevengeDialog.Get())
            bubbles->CreateSpeechBubble(*vow, static_cast<UI::SpeechBubbles::IDialogPlayerProvider&>(player));
    SetEnabled(true);
}

// Needs Initialize first, for the boss's dialog player, the prepared flags and the timer's
// subscription. It does not need the swim.
void CapturedCityCutscene::ActivateCutscene()
{
    if (engine::GameObject* enemies = _aliveWalkingEnemies.Get())
        enemies->SetActive(true);
    // The delays all count from this call, not from one another: sounds with delays of 1 and 3 are
    // due 1 and 3 seconds after the start. The lambda holds its own copy of the sound reference
    // because it runs after the loop variable is gone.
    for (const DelayedSound& delayed : _soundsToPlay)
        CoroutineTemplate::WaitAndDoCoroutine(*this, delayed.Delay,
                                              [this, sound = delayed.Sound]
                                              {
                                                  // The player is looked up when the sound is due, so
                                                  // one that has gone by then is skipped.
                                                  if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
                                                      audio->PlaySound(sound.Get());
                                              });
    // _bossDialogPlayer is null until Initialize has run, hence the second test.
    if (UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get())
        if (Dialogs::DialogData* gloat = _bossWinDialog.Get(); gloat && _bossDialogPlayer)
            bubbles->CreateSpeechBubble(*gloat, *_bossDialogPlayer);
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        if (engine::VirtualCamera* start = _startCamera.Get())
            camera->ActivateCustomCamera(*start, 0.0f, false);
        // A cut to the first view, then the slow move: the rig needs a frame on the first to blend from it.
        CoroutineTemplate::DoAfterNextFrameCoroutine(*this,
                                                     [this]
                                                     {
                                                         // Both references are fetched again because this
                                                         // runs a frame later, when either may have become
                                                         // null.
                                                         CameraStuff::ICameraController* rig = _cameraController.Get();
                                                         engine::VirtualCamera* target = _targetCamera.Get();
                                                         if (rig && target)
                                                             rig->ActivateCustomCamera(*target, TargetCameraBlendTime,
                                                                                       false);
                                                     });
    }
    for (const engine::Ref<engine::ParticleSystem>& particles : _particles)
        if (engine::ParticleSystem* system = particles.Get())
            system->Play(true);
    // With the default 4 s the flags start about one second before the camera arrives, as its 5 s
    // blend begins on the next frame.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartFlagAnimations, [this] { PlayFlagAnimations(); });
    _cutsceneStarted = true;
    // Needed even after a swim has enabled the component, because the cutscene may be started
    // without one.
    SetEnabled(true);
}

void CapturedCityCutscene::PlayFlagAnimations()
{
    for (const engine::Ref<GenericAnimations::GenericAnimation>& flag : _flagAnimations)
        if (GenericAnimations::GenericAnimation* animation = flag.Get())
            animation->Play();
}

// The swim and the launches depend on separate flags, so either can run alone or both in the same
// frame.
void CapturedCityCutscene::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    if (_isPlayerSwimming)
        if (engine::Transform* point = _playerSwimPoint.Get())
        {
            // Read once, before either transform moves, so both steps in this frame use the same
            // direction.
            const engine::Vector3 forward = point->Forward();
            if (Characters::Player* hero = _player.Get())
                hero->GetTransform().Translate(forward * (-_swimSpeed * deltaTime), engine::Space::Self);
            // The step is scaled by frame time: a speed of 2 over a 0.02 s frame moves the point
            // 0.04 units along its forward. With the default speed of 0 it stays put.
            point->SetPosition(point->Position() + forward * (_swimSpeed * deltaTime));
        }
    if (_cutsceneStarted)
        _launchProjectileDelayTimer.Update(deltaTime);
}

// Runs when the launch timer expires, called from within the timer's Update.
void CapturedCityCutscene::OnLaunchTimerFinished(Helpers::SimpleTimer& timer)
{
    // Set again before the early returns, so a missing service or point costs one launch and does
    // not end the series. The default range of 0.1 to 0.5 s gives roughly two to ten launches per
    // second.
    timer.SetTimeLeft(_delayBetweenLaunches.RandomValue());
    Environment::Projectiles::ICombatStuffCreator* creator = _combatStuffCreator.Get();
    if (!creator)
        return;
    // Start and end are drawn independently, so any launch point can be paired with any land
    // point.
    const engine::Transform* from = Extensions::RandomItem(_launchPoints).Get();
    const engine::Transform* to = Extensions::RandomItem(_landPoints).Get();
    // Initialize checked these entries, but a point may have gone since then.
    if (!from || !to)
        return;
    creator->LaunchProjectile(Environment::Projectiles::ProjectileType::Fireball, from->Position(),
                              engine::Quat::Identity, to->Position(), engine::Quat::Identity,
                              engine::Vector3{1.0f, 1.0f, 1.0f}, nullptr);
}

void CapturedCityCutscene::OnDestroy()
{
    _launchProjectileDelayTimer.Finished.UnsubscribeAll(this);
}

// Only configured fields are visited. The services, the hero, the state flags and the timer are
// left out, as they are filled in at run time.
void CapturedCityCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_startCamera", _startCamera);
    visitor("_targetCamera", _targetCamera);
    visitor("_swimSpeed", _swimSpeed);
    visitor("_playerSwimPoint", _playerSwimPoint);
    visitor("_road", _road);
    visitor("_particles", _particles);
    visitor("_aliveWalkingEnemies", _aliveWalkingEnemies);
    visitor("_boss", _boss);
    visitor("_dialogOffset", _dialogOffset);
    visitor("_bossDialogScale", _bossDialogScale);
    visitor("_bossWinDialog", _bossWinDialog);
    visitor("_playerRevengeDialog", _playerRevengeDialog);
    visitor("_soundsToPlay", _soundsToPlay);
    visitor("_delayBeforeStartFlagAnimations", _delayBeforeStartFlagAnimations);
    visitor("_flagAnimations", _flagAnimations);
    visitor("_delayBetweenLaunches", _delayBetweenLaunches);
    visitor("_launchPoints", _launchPoints);
    visitor("_landPoints", _landPoints);
}

} // namespace Quorvane::Level::Cutscenes
