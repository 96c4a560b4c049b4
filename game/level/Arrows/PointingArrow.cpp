/*
 * Runs one arrow through its life: spawn, idle loop, pop, release. Each animation's end event
 * drives the next stage, and the hero's trigger cuts in with the pop from either of the first two.
 * Movement is independent of these stages: Update glides the transform toward the last target
 * given. The popping mark set by Pop is cleared only by ResetData, so a released arrow needs that
 * call before it can pop again.
 */
#include "game/level/Arrows/PointingArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Environment::PointingArrows
{

namespace
{
// The arrow path attaches one listener; room for a few more, so that attaching never allocates.
constexpr int ReleasedListenersCapacity = 4;
} // namespace

PointingArrow::PointingArrow()
{
    _releasedNonAlloc.Reserve(ReleasedListenersCapacity);
}

void PointingArrow::Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer)
{
    _instancedParticlesPlayer.Reset(&instancedParticlesPlayer);
}

void PointingArrow::Initialize()
{
    // Subscribing happens once per arrow even if Initialize is called again, since a second
    // subscription would run each handler twice. The movement, animations and trigger below are
    // initialized on every call.
    if (!_hooked)
    {
        _hooked = true;
        if (auto* spawn = _spawnAnimation.Get())
            spawn->AnimationEnded.Subscribe(this, &PointingArrow::OnSpawnEnded);
        if (auto* idle = _idleAnimation.Get())
            idle->AnimationEnded.Subscribe(this, &PointingArrow::OnIdleEnded);
        if (auto* pop = _popAnimation.Get())
            pop->AnimationEnded.Subscribe(this, &PointingArrow::OnPopEnded);
        if (auto* trigger = _playerTrigger.Get())
            trigger->ItemEntered().Subscribe(this, &PointingArrow::OnPlayerEntered);
    }
    _movement.Initialize(GetTransform());
    for (GenericAnimations::GenericAnimation* animation :
         {_spawnAnimation.Get(), _idleAnimation.Get(), _popAnimation.Get()})
        if (animation)
            animation->Initialize();
    if (auto* trigger = _playerTrigger.Get())
        trigger->Initialize();
}

engine::Vector3 PointingArrow::Position() const
{
    return GetTransform().Position();
}

void PointingArrow::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
    // The glide target has to move along with the transform; with the old target left in place,
    // the next Update would pull the arrow back toward it.
    _movement.MoveTo(position, rotation);
}

void PointingArrow::MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    _movement.MoveTo(position, rotation);
}

void PointingArrow::Spawn()
{
    // The object comes first because Release left it inactive, and a reused arrow may still have a
    // pop or idle animation to stop.
    GetGameObject().SetActive(true);
    StopAnimation(_popAnimation.Get());
    StopAnimation(_idleAnimation.Get());
    // Idle is not started here: OnSpawnEnded does that when this animation ends.
    if (auto* spawn = _spawnAnimation.Get())
        spawn->Play();
}

void PointingArrow::Pop()
{
    if (_isPoping)
        return;
    // Marked before anything else, so a hero who enters the trigger again during the pop causes no
    // second burst and no second release.
    _isPoping = true;
    StopAnimation(_spawnAnimation.Get());
    StopAnimation(_idleAnimation.Get());
    // The burst's world pose is taken from where the arrow stands now, which may be partway
    // through a glide. Without a particles player the arrow still pops.
    if (auto* player = _instancedParticlesPlayer.Get())
        player->PlayParticles(_popParticles, _particlesLocalTransformData.ToWorldData(GetTransform()));
    if (auto* pop = _popAnimation.Get())
        pop->Play();
    else
        Release(); // nothing would ever end the pop
}

void PointingArrow::Release()
{
    GetGameObject().SetActive(false);
    // The non-allocating listeners hear of the release first, while the arrow has not yet gone
    // back to the pool; the pool's own event follows.
    _releasedNonAlloc.Invoke(*this);
    _released.Raise(*this);
}

void PointingArrow::ResetData()
{
    StopAnimation(_popAnimation.Get());
    StopAnimation(_spawnAnimation.Get());
    StopAnimation(_idleAnimation.Get());
    _isPoping = false;
}

void PointingArrow::Update()
{
    _movement.UpdateMovement(engine::Time::DeltaTime());
}

void PointingArrow::OnSpawnEnded(GenericAnimations::GenericAnimation&)
{
    if (auto* idle = _idleAnimation.Get())
        idle->Play();
}

void PointingArrow::OnIdleEnded(GenericAnimations::GenericAnimation&)
{
    // The loop is made by replaying on each end, so it lasts until Spawn, Pop or ResetData stops
    // the animation.
    if (auto* idle = _idleAnimation.Get())
        idle->Play();
}

void PointingArrow::OnPopEnded(GenericAnimations::GenericAnimation&)
{
    Release();
}

void PointingArrow::OnPlayerEntered(Characters::Player&)
{
    Pop();
}

void PointingArrow::StopAnimation(GenericAnimations::GenericAnimation* animation)
{
    if (animation)
        animation->Stop();
}

void PointingArrow::OnDestroy()
{
    // The animations and the trigger are separate objects that may outlive this component, so its
    // handlers are removed from each one still present.
    if (auto* spawn = _spawnAnimation.Get())
        spawn->AnimationEnded.UnsubscribeAll(this);
    if (auto* idle = _idleAnimation.Get())
        idle->AnimationEnded.UnsubscribeAll(this);
    if (auto* pop = _popAnimation.Get())
        pop->AnimationEnded.UnsubscribeAll(this);
    if (auto* trigger = _playerTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void PointingArrow::Reflect(engine::FieldVisitor& visitor)
{
    // Only the authored references and pop settings are visited; the popping mark, look direction
    // and listeners are run-time state.
    engine::Component::Reflect(visitor);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_spawnAnimation", _spawnAnimation);
    visitor("_idleAnimation", _idleAnimation);
    visitor("_popAnimation", _popAnimation);
    visitor("_popParticles", _popParticles);
    visitor("_particlesLocalTransformData", _particlesLocalTransformData);
}

} // namespace Quorvane::Environment::PointingArrows
