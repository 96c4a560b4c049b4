#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Environment::Chests
{
class Chest;
}

namespace Quorvane::Environment::Raid
{

// The squad cheers for a while when the raid's chest opens.
class PlayerSquadCheeringAfterClaim final : public engine::Component
{
public:
    void Construct(Combat::CombatSquad* playerSquad);
    void Initialize();
    // Each soldier raises his arms (upper body); the hero does not.
    void StartCheering();
    void StopCheering();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnChestOpened(Environment::Chests::Chest& chest);
    void PlayOnSoldiers(int animationHash);

    engine::Ref<Environment::Chests::Chest> _raidChest;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeStopCheering = 4.0f;

    engine::Ref<Combat::CombatSquad> _playerSquad;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
