/*
 * Moves a projectile along a curve-shaped path and settles how its flight ends. Launch stores the
 * flight and enables the component; Update then advances a normalised time, places the object and,
 * with damage on, sweeps a sphere along the step just made. The two endings, a hit in
 * TryPerformAttack and a completed flight in OnLanded, meet in LandAndRelease. The hit buffers are
 * shared, so one hit test must end before another begins. Ignore entries and custom attack data
 * belong after Launch, which clears them.
 */
#include "game/combat/CombatStuff/Projectile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/combat/Combat/Contracts/IDamageable.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/CameraShake.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quorvane::Environment::Projectiles
{

namespace
{
// Shared by every projectile and reset at the start of each hit test; nothing outlives one test.
std::array<engine::RaycastHit, Projectile::MaxSweepHits> _cachedRaycastHits;
std::vector<Combat::Health::IDamageable*> _hitedTargets;
// A move shorter than this sweeps nothing but what the sphere overlaps where it stands. [Units: wu]
constexpr float MinSweepLength = 0.00001f;
} // namespace

void Projectile::Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                           engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                           engine::Ref<CameraStuff::ICameraController> cameraController)
{
    _audioPlayer = std::move(audioPlayer);
    _instancedParticlesPlayer = std::move(instancedParticlesPlayer);
    _cameraController = std::move(cameraController);
}

void Projectile::Initialize()
{
    // Room for the ignore entries a shot adds (the shooter and his team), so that launches allocate nothing.
    _ignoreDamageable.reserve(4);
    _ignoreTeams.reserve(4);
    // This list is shared: once one projectile has made the room, the same call from later ones
    // changes nothing.
    _hitedTargets.reserve(16);
    SetEnabled(false);
}

void Projectile::ResetData()
{
    // A callback can hold captured objects; clearing it lets them go without waiting for the next
    // launch to replace it.
    _onProjectileLanded = nullptr;
}

void Projectile::Release()
{
    if (_released)
        return;
    // Set before the event, so that a listener calling Release again returns at the check above
    // instead of raising Released twice.
    _released = true;
    GetGameObject().SetActive(false);
    _releasedEvent.Raise(*this);
}

void Projectile::Launch(const engine::Vector3& startPosition, const engine::Quaternion& startRotation,
                        const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                        const engine::Vector3& scale, ICombatStuffCreator::LandedCallback onProjectileLanded)
{
    // Opens the flight: while this flag is set, both Update and Release return at once.
    _released = false;
    // With the default settings a distance of 20 gives an arc height of 20 × 2 = 40 and a flight
    // of 20 ÷ 10 = 2 seconds.
    const float distance = engine::Vec::Distance(startPosition, targetPosition);
    _maxAdditionalY = distance * _addToYPerFlyMeter;
    GetTransform().SetLocalScale(scale);

    const float flightTime = distance / _flySpeed;
    // A flight draws its length from the shared random sequence, as the tweens it once used did (a range of one
    // value), so that seeded fights replay as before.
    _flightTime = engine::Random::Range(flightTime, flightTime);
    _passedT = 0.0f;
    _startPosition = startPosition;
    // The poses pass through Euler angles, which settles a quaternion and its negation to one.
    _startRotation = engine::Quat::Euler(engine::Quat::ToEuler(startRotation));
    _targetRotation = engine::Quat::Euler(engine::Quat::ToEuler(targetRotation));

    _onProjectileLanded = std::move(onProjectileLanded);
    _targetPosition = targetPosition;
    GetTransform().SetLocalRotation(_startRotation);
    GetTransform().SetLocalPosition(startPosition);

    if (engine::ParticleSystem* trailParticles = _trailParticles.Get())
    {
        trailParticles->Clear();
        trailParticles->Play();
    }
    // Cleared only after the move to the start, so that the jump from the last flight's end leaves
    // no streak.
    if (engine::TrailRenderer* trail = _trail.Get())
        trail->Clear();
    if (_launchSound)
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->TryPlaySoundIfVisible(_launchSound.Get(), startPosition);

    // A reused projectile still carries the last flight's settings; without this it could spare
    // the wrong targets or deal the former shooter's damage.
    _hasCustomAttackData = false;
    _ignoreDamageable.clear();
    _ignoreTeams.clear();

    // Activated only once the start pose and the flight state are in place, so that it does not
    // appear where the last flight ended. Enabling undoes the switch-off made by Initialize or the
    // last landing.
    GetGameObject().SetActive(true);
    SetEnabled(true);
}

void Projectile::AddIgnoreTarget(Combat::Health::IDamageable& damageable)
{
    // Adding the same one twice changes nothing, as the list is only searched.
    _ignoreDamageable.push_back(&damageable);
}

void Projectile::AddIgnoreTeam(Combat::CombatTeam* team)
{
    if (team)
        _ignoreTeams.emplace_back(team);
}

void Projectile::SetCustomAttackData(const Combat::Weapons::AttackData& attackData)
{
    _customAttackData = attackData;
    _hasCustomAttackData = true;
}

void Projectile::Update()
{
    if (_released)
        return;
    engine::Transform& transform = GetTransform();
    // Read before the move, as the start of this frame's sweep. It includes the arc offset of the
    // last frame, so successive sweeps join along the flown path rather than the straight line.
    const engine::Vector3 oldPosition = transform.LocalPosition();
    // A flight of no length ends in its first frame.
    _passedT += _flightTime > 0.0f ? engine::Time::DeltaTime() / _flightTime : 1.0f;
    // The flight's last frame ends at the landing: no arc offset and no hit test after it, so that a projectile
    // lands, calls back and goes back to its pool once.
    if (_passedT >= 1.0f)
    {
        _passedT = 1.0f;
        // OnLanded sets only the position, so the final rotation has to be set here.
        transform.SetLocalRotation(RotationAt(1.0f));
        OnLanded();
        return;
    }
    transform.SetLocalRotation(RotationAt(_passedT));
    engine::Vector3 newPosition = PositionAt(_passedT);
    // The arc is laid over the straight line on y alone: a curve value of 0.5 with an arc height
    // of 40 lifts the projectile by 20.
    newPosition.y += _yCurve.Evaluate(_passedT) * _maxAdditionalY;
    transform.SetLocalPosition(newPosition);
    // Kept last: after a hit the projectile has already landed and been released inside this call,
    // so nothing below may count on a running flight.
    if (_damageEnabled)
        TryPerformAttack(oldPosition, newPosition);
}

// A provider on the collider's object wins over a combat target on it. With neither the result is
// null, and the sweep passes over that collider.
Combat::Health::IDamageable* Projectile::DamageableOf(const engine::RaycastHit& hit)
{
    if (!hit.collider)
        return nullptr;
    engine::GameObject& object = hit.collider->GetGameObject();
    if (auto* provider = object.GetComponent<Combat::Health::IDamageableProvider>())
        return &provider->Damageable();
    // Every combat target provides its health, placed things as well as characters.
    if (auto* target = object.GetComponent<Combat::ICombatTarget>())
        return &target->Damageable();
    return nullptr;
}

// Damages each accepted target found in this frame's sweep, not just the nearest, and then lands
// once for all of them.
bool Projectile::TryPerformAttack(const engine::Vector3& oldPosition, const engine::Vector3& newPosition)
{
    const Combat::Weapons::AttackData& attackData = _hasCustomAttackData ? _customAttackData : _defaultAttackData;
    _hitedTargets.clear();

    const engine::Vector3 move = newPosition - oldPosition;
    const float length = engine::Vec::Magnitude(move);
    // A move of (0, 0, 0.5) gives the direction (0, 0, 1). For a projectile that stood still the
    // division would be 0 ÷ 0, so a zero direction is passed instead.
    const engine::Vector3 direction = length > MinSweepLength ? move / length : engine::Vector3{0.0f};
    // The loop stops at the returned count, as entries beyond it may be left from an earlier test.
    const int count = engine::Physics::SphereCastAll(oldPosition, _damageRadius, direction, _cachedRaycastHits, length,
                                                     Helpers::Layers::Character());
    for (int i = 0; i < count; ++i)
    {
        Combat::Health::IDamageable* damageable = DamageableOf(_cachedRaycastHits[static_cast<std::size_t>(i)]);
        if (!damageable)
            continue;
        // Several colliders can lead to the same damageable; it takes the damage once per sweep.
        if (std::find(_hitedTargets.begin(), _hitedTargets.end(), damageable) != _hitedTargets.end())
            continue;
        if (std::find(_ignoreDamageable.begin(), _ignoreDamageable.end(), damageable) != _ignoreDamageable.end())
            continue;
        // A damageable without an owner or a team cannot match an ignored team, so it is hit.
        if (Combat::ICombatTarget* owner = damageable->OwnerCombatTarget())
            if (Combat::CombatTeam* team = owner->Team())
                if (std::find(_ignoreTeams.begin(), _ignoreTeams.end(), team) != _ignoreTeams.end())
                    continue;
        damageable->ApplyDamage(attackData.Damage(), oldPosition, attackData);
        _hitedTargets.push_back(damageable);
    }
    // Ignored targets and colliders without health leave the list empty, so the projectile flies
    // on through them.
    if (_hitedTargets.empty())
        return false;
    // A hit plays this sound in place of the landing sound, which belongs to OnLanded.
    if (_hitSound)
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->TryPlaySoundIfVisible(_hitSound.Get(), GetTransform().Position());
    LandAndRelease();
    return true;
}

engine::Vector3 Projectile::PositionAt(float passedT) const
{
    // The value is not clamped here: 0.25 on a path from x = 0 to x = 10 gives 2.5, and a curve
    // value above 1 carries the projectile past the target.
    const float progress = _xzCurve.Evaluate(passedT);
    return _startPosition + (_targetPosition - _startPosition) * progress;
}

engine::Quaternion Projectile::RotationAt(float passedT) const
{
    // Unclamped, so that a rotation curve leaving 0..1 can swing beyond either pose.
    return engine::Quat::LerpUnclamped(_startRotation, _targetRotation, _rotationCurve.Evaluate(passedT));
}

void Projectile::OnLanded()
{
    // The end pose, as the tween places it at its end.
    GetTransform().SetLocalPosition(PositionAt(1.0f));
    if (_landSound)
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->TryPlaySoundIfVisible(_landSound.Get(), GetTransform().Position());
    LandAndRelease();
}

void Projectile::LandAndRelease()
{
    const engine::Vector3 position = GetTransform().Position();
    // The camera's view of the landing point picks the shake: with the default data {3.0, 0.3}
    // inside it and {0.6, 0.2} outside.
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
        camera->Shake().StartShake(camera->MainCameraProvider().PointInCameraView(position) ? _inCameraShake
                                                                                            : _outOfCameraShake);
    if (VFX::IInstancedParticlesPlayer* particles = _instancedParticlesPlayer.Get())
        particles->PlayParticles(_hitParticles, position, _particlesData.Rotation, _particlesData.Scale);
    // The launch target, not where it came down: callers place what follows where they aimed.
    if (_onProjectileLanded)
        _onProjectileLanded(_targetPosition);
    // Disabled before the release, because a Released listener may launch the projectile again at
    // once, and disabling it afterwards would freeze that new flight.
    SetEnabled(false);
    Release();
}

// Visits the configured values only; the flight state, the ignore lists and the services are
// filled at run time by Launch, the setters and Construct.
void Projectile::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_addToYPerFlyMeter", _addToYPerFlyMeter);
    visitor("_flySpeed", _flySpeed);
    visitor("_yCurve", _yCurve);
    visitor("_xzCurve", _xzCurve);
    visitor("_rotationCurve", _rotationCurve);
    visitor("_launchSound", _launchSound);
    visitor("_landSound", _landSound);
    visitor("_hitSound", _hitSound);
    visitor("_hitParticles", _hitParticles);
    visitor("_particlesData", _particlesData);
    visitor("_inCameraShake", _inCameraShake);
    visitor("_outOfCameraShake", _outOfCameraShake);
    visitor("_trailParticles", _trailParticles);
    visitor("_trail", _trail);
    visitor("_damageEnabled", _damageEnabled);
    visitor("_damageRadius", _damageRadius);
    visitor("_defaultAttackData", _defaultAttackData);
}

} // namespace Quorvane::Environment::Projectiles
