#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class IPositionProvider;
} // namespace Quorvane::Characters

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Combat
{

class EnemySearcher;

// Applies melee hits. A long attack opens a hit window that the owner's frame checks every time more than
// 0.05 s of frame time has added up, hitting each enemy inside the attack cone at most once per window.
class CloseAttackPerformer
{
public:
    // Between two hit checks of an open window (strictly more). [Units: s]
    static constexpr float DELAY_BETWEEN_TARGET_SEARCH = 0.05f;

    CloseAttackPerformer(EnemySearcher& enemySearcher, Characters::Character& origin);
    CloseAttackPerformer(const CloseAttackPerformer&) = delete;
    CloseAttackPerformer& operator=(const CloseAttackPerformer&) = delete;

    bool IsAttacking() const { return _isAttacking; }
    // One immediate hit check with a fresh hit list, without a window. [Units: wu for the range]
    void PerformSingleAttack(float attackRange, const Weapons::AttackData& attackData);
    // Opens a hit window with this range and data; the hit list starts empty.
    void PerformLongAttack(float attackRange, const Weapons::AttackData& attackData);
    void StopAttack() { _isAttacking = false; }
    // The window's frame step. [Units: s]
    void UpdateAttack(float deltaTime);

    // The one way a hit is applied: the damage to the target's health, then, for a bumpable target, a bump
    // along the horizontal line from the origin (also when the damage killed it).
    static void ApplyAttack(ICombatTarget& combatTarget, const Weapons::AttackData& attackData,
                            const engine::Vector3& damageOrigin, Characters::IPositionProvider* bumpSender);

    engine::Event<ICombatTarget&, const Weapons::AttackData&> AttackedTarget;

private:
    void DetectAndHit();

    bool _isAttacking = false;
    float _passedTime = 0.0f;
    // Both belong to the combat component that owns this performer.
    Characters::Character* _origin;
    EnemySearcher* _enemySearcher;
    // Lives in a weapon or projectile asset, which stays loaded for the whole run.
    const Weapons::AttackData* _attackData = nullptr;
    float _attackRange = 0.0f;
    std::vector<engine::Ref<ICombatTarget>> _lastAttackHitedTargets;
    std::vector<engine::Ref<ICombatTarget>> _validEnemiesToHit;
};

} // namespace Quorvane::Combat
