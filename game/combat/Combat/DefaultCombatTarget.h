#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/IBumpable.h"
#include "game/combat/Combat/BumpBender.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"

namespace engine
{
class CapsuleCollider;
}

namespace Quorvane::Combat
{

class CombatTeam;

// A destructible thing placed in a scene (a barrel, a dummy): a combat target with a team, a health pool and a
// tilt when hit. At 0 health its whole object is deactivated, which is how every detector drops it; nothing
// revives it.
class DefaultCombatTarget final : public engine::Component, public ICombatTarget, public Characters::IBumpable
{
public:
    CombatTeam* Team() const override { return _team.Get(); }
    // The body capsule's radius times the local scale on x; 0 without a capsule. [Units: wu]
    float Radius() const override;
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Each raises its event with this target and does nothing else.
    void EnableLogic() override;
    void DisableLogic() override;
    // Once: the bender, then the health with this target as owner.
    void Initialize();
    engine::Vector3 Position() const override;
    Health::IDamageable& Damageable() override { return _health; }
    CombatAttackers& Attackers() override { return _combatAttackers; }
    engine::Transform& Transform() const override { return GetTransform(); }
    // Starts the tilt.
    void Bump(const engine::Vector3& bumpPositionSender, const engine::Vector3& bumpVelocity,
              Characters::IPositionProvider* bumpSender) override;

    Characters::CharacterHealth& Health() { return _health; }
    const BumpBender& Bender() const { return _bumpBender; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override { Initialize(); }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDied(Health::IDamageable& damageable);

    engine::Ref<CombatTeam> _team;
    Characters::CharacterHealth _health;
    BumpBender _bumpBender;
    engine::Ref<engine::CapsuleCollider> _bodyCollider;
    CombatAttackers _combatAttackers;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
    bool _initialized = false;
};

} // namespace Quorvane::Combat
