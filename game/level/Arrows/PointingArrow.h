#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/core/Animations/GenericMovement/SimpleConstantMovement.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Environment::PointingArrows
{

// One pooled guidance arrow on the ground. It glides to the pose it is given (5 units a second, turning 90 degrees
// a second), plays its spawn animation and then loops its idle one, and pops (its pop animation and a particle
// burst) when the hero walks into it; at the end of the pop it releases itself back to its pool.
class PointingArrow final : public engine::Component,
                            public Quorvane::Pool::IReleaseable<PointingArrow>,
                            public Quorvane::Pool::IResetable,
                            public Quorvane::Pool::IInitializable,
                            public Characters::IPositionProvider
{
public:
    using ReleasedListeners = Helpers::NonAllocEvent<PointingArrow&>;

    PointingArrow();

    void Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer);

    // The pool's subscription; raised after ReleasedListeners.
    Quorvane::Pool::ReleasedEvent<PointingArrow>& Released() override { return _released; }
    // For users that attach on every hand-out (the arrow path): attaching there allocates nothing.
    ReleasedListeners& ReleasedNonAlloc() { return _releasedNonAlloc; }
    // Deactivates the arrow's object, then raises the release events (the pool takes the arrow back).
    void Release() override;
    // Stops every animation and clears the popping mark.
    void ResetData() override;
    // Hooks the animations and the hero's trigger and binds the movement to this transform, at its pose.
    void Initialize() override;
    engine::Vector3 Position() const override;

    // Puts the arrow there at once, and makes that pose the glide's target.
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Only the glide's target: the arrow moves there over the next frames.
    void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation);
    // Activates the arrow and plays its spawn animation (idle loops after it).
    void Spawn();
    // Plays the pop animation and the pop effect; nothing while already popping.
    void Pop();

    bool IsPoping() const { return _isPoping; }
    const engine::Vector3& TargetPosition() const { return _movement.TargetPosition(); }
    const engine::Quaternion& TargetRotation() const { return _movement.TargetRotation(); }
    const engine::Vector3& LookDirection() const { return _lookDirection; }
    void SetLookDirection(const engine::Vector3& direction) { _lookDirection = direction; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpawnEnded(GenericAnimations::GenericAnimation& animation);
    void OnIdleEnded(GenericAnimations::GenericAnimation& animation);
    void OnPopEnded(GenericAnimations::GenericAnimation& animation);
    void OnPlayerEntered(Characters::Player& player);
    void StopAnimation(GenericAnimations::GenericAnimation* animation);

    SimpleMovement::SimpleConstantMovement _movement;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<GenericAnimations::GenericAnimation> _spawnAnimation;
    engine::Ref<GenericAnimations::GenericAnimation> _idleAnimation;
    engine::Ref<GenericAnimations::GenericAnimation> _popAnimation;
    VFX::ParticlesType _popParticles = VFX::ParticlesType::None;
    // Where the pop effect plays, relative to the arrow.
    LocalTransformData _particlesLocalTransformData = LocalTransformData::Default();
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    bool _isPoping = false;
    engine::Vector3 _lookDirection{0.0f};
    Quorvane::Pool::ReleasedEvent<PointingArrow> _released;
    ReleasedListeners _releasedNonAlloc;
    bool _hooked = false;
};

} // namespace Quorvane::Environment::PointingArrows
