#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/economy/PickUps/Contracts/PickUpType.h"

namespace engine
{
class Collider;
class Rigidbody;
} // namespace engine

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Environment::PickUps
{

// A small physics item tossed into the world (a heal potion, a coin). A character's pick-up absorber that meets
// one asks whether it is meant for that character, switches its logic off (frozen, no collider) and pulls it in;
// on arrival the item plays its particles at the character, gives its effect and is released.
class PickUp : public engine::Component,
               public Quorvane::Pool::IResetable,
               public Quorvane::Pool::IReleaseable<PickUp>,
               public Triggers::ILogicEnableableDisableable
{
public:
    // Back to the local scale recorded at initialisation.
    void ResetData() override;
    Quorvane::Pool::ReleasedEvent<PickUp>& Released() override { return _released; }
    // Unparented first when nobody listens (an item of no pool); then switched off and Released raised.
    void Release() override;
    // Once: records the local scale as the default scale.
    void Initialize() override;
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Lying: not being picked up, collider on, body not kinematic.
    void EnableLogic() override;
    // Being picked up: collider off, body kinematic.
    void DisableLogic() override;
    virtual bool ShouldBePickedUpBy(Characters::Character* character) const = 0;
    virtual void ApplyPickedUpAction(Characters::Character& character) = 0;

    void Construct(engine::Ref<VFX::IInstancedParticlesPlayer> particlesPlayer);
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    // The spawn toss; nothing without a body. [Units: wu/s, rad/s]
    void SetVelocityAndAngularVelocity(const engine::Vector3& velocity, const engine::Vector3& angularVelocity);
    // The item's effect at the pose relative to the character; nothing without a particle player.
    void PlayParticles(const Characters::Character& character);

    PickUpType GetPickUpType() const { return _pickUpType; }
    // How many items of this type one character may be pulling in at once. [Limit: >= 0]
    int MaxPickUpsOfThisCountAtThisTime() const { return _maxPickUpsOfThisCountAtThisTime; }
    bool IsPickingUp() const { return _isPickingUp; }
    bool IsInitialized() const { return _initialized; }
    VFX::IInstancedParticlesPlayer* ParticlesPlayer() const { return _particlesPlayer.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // An item placed in the scene sets itself up: the scene's particle player, then Initialize.
    void Start() override;
    void OnDestroy() override;

private:
    PickUpType _pickUpType = PickUpType::HealPotion;
    int _maxPickUpsOfThisCountAtThisTime = 1;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Rigidbody> _rigidBody;
    VFX::ParticlesType _particlesType = VFX::ParticlesType::HealBig;
    LocalTransformData _transformData{engine::Vector3{0.0f, 0.1f, 0.0f}};
    engine::Vector3 _defaultScale{1.0f};
    bool _initialized = false;
    bool _isPickingUp = false;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    Quorvane::Pool::ReleasedEvent<PickUp> _released;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Environment::PickUps
