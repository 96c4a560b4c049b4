#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/ComponentStackPool.h"

#include <memory>

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::Combat::Health
{
class HealingOrb;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Environment::Chests
{

class Chest;

// When its chest opens, sends one healing orb to each living character of its team within its radius, however
// many colliders that character has.
class ChestHealSquad final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnChestOpened(Chest& chest);

    int _healAmount = 0;
    engine::Ref<Combat::CombatTeam> _teamToHeal;
    // [Units: wu]
    float _maxOffsetFromOrigin = 1.0f;
    // [Units: wu]
    float _healRadius = 5.0f;
    engine::Ref<Combat::Health::HealingOrb> _healOrbPrefab;
    engine::Ref<Chest> _chest;

    std::unique_ptr<Quorvane::Pool::ComponentStackPool<Combat::Health::HealingOrb>> _orbsPool;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
};

} // namespace Quorvane::Environment::Chests
