/*
 * Finds enemies in reach through the enemy searcher and applies damage and a bump to each. A
 * single attack runs DetectAndHit at once, while a long attack only opens a window in which
 * UpdateAttack repeats it. Both share the list of targets already hit, which is cleared when an
 * attack starts and grows after each pass.
 */
#include "game/combat/Combat/CloseAttackPerformer.h"

#include "engine/math/Vec.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/IBumpable.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/IDamageable.h"
#include "game/combat/Combat/EnemySearcher.h"

namespace Quorvane::Combat
{

CloseAttackPerformer::CloseAttackPerformer(EnemySearcher& enemySearcher, Characters::Character& origin)
    : _origin(&origin), _enemySearcher(&enemySearcher)
{
    _lastAttackHitedTargets.reserve(8);
    _validEnemiesToHit.reserve(8);
}

void CloseAttackPerformer::PerformSingleAttack(float attackRange, const Weapons::AttackData& attackData)
{
    _attackRange = attackRange;
    _attackData = &attackData;
    _lastAttackHitedTargets.clear();
    DetectAndHit();
}

void CloseAttackPerformer::PerformLongAttack(float attackRange, const Weapons::AttackData& attackData)
{
    _attackRange = attackRange;
    _attackData = &attackData;
    _passedTime = 0.0f;
    _isAttacking = true;
    _lastAttackHitedTargets.clear();
}

void CloseAttackPerformer::UpdateAttack(float deltaTime)
{
    if (!_isAttacking)
        return;
    _passedTime += deltaTime;
    // The first check comes only after the delay, not when the window opens. At 0.016 s per frame
    // the sum passes 0.05 on the fourth frame, at 0.064. The excess is dropped, so one long frame
    // of 0.2 s gives a single check.
    if (_passedTime > DELAY_BETWEEN_TARGET_SEARCH)
    {
        DetectAndHit();
        _passedTime = 0.0f;
    }
}

void CloseAttackPerformer::DetectAndHit()
{
    if (!_attackData)
        return;
    const Weapons::AttackData& attackData = *_attackData;
    _validEnemiesToHit.clear();
    _enemySearcher->AddValidClosestEnemies(_validEnemiesToHit, attackData, _attackRange);
    // Walks backwards so that an erase shifts only entries that have already been tested.
    for (std::size_t i = _validEnemiesToHit.size(); i-- > 0;)
        for (const engine::Ref<ICombatTarget>& hit : _lastAttackHitedTargets)
            if (hit.Get() == _validEnemiesToHit[i].Get())
            {
                _validEnemiesToHit.erase(_validEnemiesToHit.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    const engine::Vector3 origin = _origin->Position();
    for (const engine::Ref<ICombatTarget>& entry : _validEnemiesToHit)
    {
        // A handler of an earlier hit may have destroyed this target.
        ICombatTarget* target = entry.Get();
        if (!target)
            continue;
        ApplyAttack(*target, attackData, origin, _origin);
        // Raised after the damage and bump, so listeners see the target as the hit left it.
        AttackedTarget.Raise(*target, attackData);
    }
    _lastAttackHitedTargets.insert(_lastAttackHitedTargets.end(), _validEnemiesToHit.begin(), _validEnemiesToHit.end());
    _validEnemiesToHit.clear();
}

void CloseAttackPerformer::ApplyAttack(ICombatTarget& combatTarget, const Weapons::AttackData& attackData,
                                       const engine::Vector3& damageOrigin, Characters::IPositionProvider* bumpSender)
{
    combatTarget.Damageable().ApplyDamage(attackData.Damage(), damageOrigin, attackData);
    auto* bumpable = dynamic_cast<Characters::IBumpable*>(&combatTarget);
    if (!bumpable)
        return;
    engine::Vector3 direction = combatTarget.Position() - damageOrigin;
    direction.y = 0.0f;
    const float length = engine::Vec::Magnitude(direction);
    // A target straight above or below the origin has no horizontal direction and gets a zero bump
    // instead of a division by zero. Otherwise an offset of (3, 2, 4) flattens to (3, 0, 4), has
    // length 5 and, with power 5, gives a bump of (3, 0, 4).
    direction = length <= 0.00001f ? engine::Vector3{0.0f} : direction / length;
    bumpable->Bump(damageOrigin, direction * attackData.BumpPower(), bumpSender);
}

} // namespace Quorvane::Combat
