#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Chest/ChestAction.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/economy/PickUps/Contracts/PickUpType.h"

namespace Quorvane::Environment::PickUps
{
class IPickUpsCreator;
}

namespace Quorvane::Environment::Chests
{

// Tosses pick-ups out of the opened chest, all at once or one after another.
class ChestSpawnPickUps final : public ChestAction
{
public:
    void SelfConstruct() override;
    void InvokeActionOnOpen(Chest& chest, Characters::Player& player) override;

    // Still to come from a spread-out spawn.
    int PendingCount() const { return _pendingCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    void SpawnOne();

    PickUps::PickUpType _spawnPickUpType = PickUps::PickUpType::HealPotion;
    int _spawnItemsCount = 3;
    // [Units: s] [Limit: >= 0]
    float _delayBetweenItemsSpawn = 0.0f;
    // [Units: wu]
    float _maxPositionOffsetFromCenter = 0.3f;
    // [Units: deg]
    float _angleLaunchDeviation = 30.0f;
    // [Units: wu/s]
    Helpers::RangeFloat _forcePowerRange{2.0f, 2.5f};
    // [Units: rad/s]
    Helpers::RangeFloat _angularVelocityPowerRange{2.0f, 3.0f};

    engine::Ref<PickUps::IPickUpsCreator> _pickUpsCreator;
    engine::Ref<engine::Transform> _origin;
    int _pendingCount = 0;
    float _waitLeft = 0.0f;
};

} // namespace Quorvane::Environment::Chests
