/*
 * Throws pick-ups from the opened chest. Without a delay they all leave in the opening call; with
 * one, the first leaves at once and Update sends the others, one per delay. The component disables
 * itself when none is pending. The creator is looked up in SelfConstruct, so that has to run
 * before the chest opens.
 */
#include "game/combat/Chest/ChestSpawnPickUps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Chest/Chest.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/PickUps/Contracts/IPickUpsCreator.h"
#include "game/economy/PickUps/Contracts/PickUp.h"

namespace Quorvane::Environment::Chests
{

// The count is checked because the chest may open before this runs, and disabling the component
// then would strand the remaining items.
void ChestSpawnPickUps::Start()
{
    // Idle until a spread-out spawn is running.
    if (_pendingCount == 0)
        SetEnabled(false);
}

void ChestSpawnPickUps::SelfConstruct()
{
    // A chest may stand in a scene without pick-ups (a prop shown on its own): it then says so when it opens.
    if (Core::LevelServices::HasService<PickUps::IPickUpsCreator>())
        _pickUpsCreator.Reset(Core::LevelServices::GetService<PickUps::IPickUpsCreator>());
}

void ChestSpawnPickUps::InvokeActionOnOpen(Chest& chest, Characters::Player&)
{
    // Kept because the later items are thrown from Update, where the chest is no longer at hand.
    _origin.Reset(&chest.GetTransform());
    if (!_pickUpsCreator)
    {
        engine::Log::Warning("Chest '" + chest.GetGameObject().Name() +
                             "' Has No Pick-Ups Creator In Its Scene: No Pick-Up Is Tossed");
        return;
    }
    if (_delayBetweenItemsSpawn <= 0.0f)
    {
        for (int i = 0; i < _spawnItemsCount; ++i)
            SpawnOne();
        return;
    }
    if (_spawnItemsCount <= 0)
        return;
    SpawnOne();
    // Three items with a delay of 0.5 s: one now, two pending, due about 0.5 s and 1 s later. A
    // single item leaves nothing pending, and the component is not enabled.
    _pendingCount = _spawnItemsCount - 1;
    _waitLeft = _delayBetweenItemsSpawn;
    SetEnabled(_pendingCount > 0);
}

void ChestSpawnPickUps::Update()
{
    if (_pendingCount <= 0)
    {
        SetEnabled(false);
        return;
    }
    _waitLeft -= engine::Time::DeltaTime();
    if (_waitLeft > 0.0f)
        return;
    SpawnOne();
    --_pendingCount;
    // Added rather than assigned, so a late frame does not stretch the schedule: a wait of -0.02 s
    // becomes 0.48 s with a delay of 0.5 s. After a frame longer than the delay the wait may stay
    // at or below 0, and the backlog then goes out one item per frame.
    _waitLeft += _delayBetweenItemsSpawn;
    if (_pendingCount <= 0)
        SetEnabled(false);
}

void ChestSpawnPickUps::SpawnOne()
{
    PickUps::IPickUpsCreator* creator = _pickUpsCreator.Get();
    const engine::Transform* origin = _origin.Get();
    // The chest may vanish between two throws. Update still counts the item as done, so the spawn
    // comes to its end.
    if (!creator || !origin)
        return;
    const engine::Vector3 position =
        origin->Position() + engine::Random::InsideUnitSphere() * _maxPositionOffsetFromCenter;
    const engine::Quaternion rotation = engine::Random::RotationUniform();
    const float deviation = _angleLaunchDeviation;
    const engine::Quaternion turn =
        engine::Quat::Euler(engine::Random::Range(-deviation, deviation), engine::Random::Range(-deviation, deviation),
                            engine::Random::Range(-deviation, deviation));
    // Starts from the chest's own up, so a tilted chest throws along its tilt; a deviation of 0
    // gives exactly that direction. It has length 1, which makes the speed below the launch speed.
    const engine::Vector3 direction = turn * origin->Up();
    const float speed = _forcePowerRange.RandomValue();
    // Each axis draws its own value: with 2 to 3 rad/s per axis the whole spin lies between about
    // 3.5 and 5.2 rad/s.
    const engine::Vector3 angularVelocity{_angularVelocityPowerRange.RandomValue(),
                                          _angularVelocityPowerRange.RandomValue(),
                                          _angularVelocityPowerRange.RandomValue()};
    if (PickUps::PickUp* pickUp = creator->CreatePickUp(_spawnPickUpType, position, rotation))
        pickUp->SetVelocityAndAngularVelocity(direction * speed, angularVelocity);
}

void ChestSpawnPickUps::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_spawnPickUpType", _spawnPickUpType);
    visitor("_spawnItemsCount", _spawnItemsCount);
    visitor("_delayBetweenItemsSpawn", _delayBetweenItemsSpawn);
    visitor("_maxPositionOffsetFromCenter", _maxPositionOffsetFromCenter);
    visitor("_angleLaunchDeviation", _angleLaunchDeviation);
    visitor("_forcePowerRange", _forcePowerRange);
    visitor("_angularVelocityPowerRange", _angularVelocityPowerRange);
}

} // namespace Quorvane::Environment::Chests
