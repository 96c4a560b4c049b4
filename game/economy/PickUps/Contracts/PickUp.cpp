/*
 * Manages the life of a reusable physics item: set up once, switched between lying and being
 * pulled in, then released. EnableLogic and DisableLogic change the picking-up flag, the collider
 * and the body together, and notify listeners last. Initialize has to run before ResetData can
 * restore the item's real scale.
 */
#include "game/economy/PickUps/Contracts/PickUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/ServiceLocator/LevelServices.h"

namespace Quorvane::Environment::PickUps
{

void PickUp::Initialize()
{
    if (_initialized)
        return;
    // Guards the recorded scale: a later call, made while the item is shrunk or stretched, would
    // store that size as the default.
    _initialized = true;
    _defaultScale = GetTransform().LocalScale();
}

void PickUp::ResetData()
{
    GetTransform().SetLocalScale(_defaultScale);
}

void PickUp::Release()
{
    if (_released.IsEmpty())
        GetTransform().SetParent(nullptr, true);
    // Switched off before the event, so listeners receive an item that is already inactive.
    GetGameObject().SetActive(false);
    _released.RaiseLastToFirst(*this);
}

void PickUp::EnableLogic()
{
    _isPickingUp = false;
    if (engine::Collider* collider = _collider.Get())
        collider->SetEnabled(true);
    if (engine::Rigidbody* body = _rigidBody.Get())
        body->SetIsKinematic(false);
    _logicBecameEnabled.Invoke(*this);
}

void PickUp::DisableLogic()
{
    _isPickingUp = true;
    if (engine::Collider* collider = _collider.Get())
        collider->SetEnabled(false);
    if (engine::Rigidbody* body = _rigidBody.Get())
        body->SetIsKinematic(true);
    _logicBecameDisabled.Invoke(*this);
}

void PickUp::Construct(engine::Ref<VFX::IInstancedParticlesPlayer> particlesPlayer)
{
    _particlesPlayer = std::move(particlesPlayer);
}

void PickUp::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
}

void PickUp::SetVelocityAndAngularVelocity(const engine::Vector3& velocity, const engine::Vector3& angularVelocity)
{
    if (engine::Rigidbody* body = _rigidBody.Get())
    {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
    }
}

void PickUp::Start()
{
    // An item initialised earlier, for instance by a pool, keeps the particle player it was given;
    // only an item not yet set up looks one up.
    if (_initialized)
        return;
    _particlesPlayer.Reset(Core::LevelServices::GetServiceOrDefault<VFX::IInstancedParticlesPlayer>());
    Initialize();
}

void PickUp::PlayParticles(const Characters::Character& character)
{
    if (VFX::IInstancedParticlesPlayer* player = _particlesPlayer.Get())
        player->PlayParticles(_particlesType, _transformData.ToWorldData(character.GetTransform()));
}

void PickUp::OnDestroy()
{
    // Drops the subscribers of all three events along with the item.
    _released.Clear();
    _logicBecameEnabled.ClearAllActions();
    _logicBecameDisabled.ClearAllActions();
}

void PickUp::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_pickUpType", _pickUpType);
    visitor("_maxPickUpsOfThisCountAtThisTime", _maxPickUpsOfThisCountAtThisTime);
    visitor("_collider", _collider);
    visitor("_rigidBody", _rigidBody);
    visitor("_particlesType", _particlesType);
    visitor("_transformData", _transformData);
}

} // namespace Quorvane::Environment::PickUps
