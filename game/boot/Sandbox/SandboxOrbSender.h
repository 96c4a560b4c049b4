#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/ComponentStackPool.h"

#include <memory>
#include <vector>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Health
{
class HealingOrb;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Boot
{

// The boss sandbox's healer: every few seconds sends a pooled healing orb from its own position to the most
// wounded living fighter of its list; nobody wounded, no orb.
class SandboxOrbSender final : public engine::Component
{
public:
    SandboxOrbSender();
    ~SandboxOrbSender() override;

    // Makes the orb pool; the orbs play their effect through the player. Once, before the first frame.
    void Initialize(VFX::IInstancedParticlesPlayer& particlesPlayer);
    int SentCount() const { return _sentCount; }
    // Orbs made and not out flying.
    int FreeOrbsCount() const;
    int MadeOrbsCount() const { return _madeOrbsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    Characters::Character* MostWounded() const;

    engine::Ref<Combat::Health::HealingOrb> _orbTemplate;
    int _orbsStartCount = 3;
    // [Units: s]
    float _sendPeriod = 3.0f;
    std::vector<engine::Ref<Characters::Character>> _fighters;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<Combat::Health::HealingOrb>> _pool;
    std::vector<engine::Ref<Combat::Health::HealingOrb>> _madeOrbs;
    float _passedTime = 0.0f;
    int _sentCount = 0;
    int _madeOrbsCount = 0;
};

} // namespace Quorvane::Boot
