/*
 * Picks a bow target by filtering the near enemies by ground distance and facing, then sorting
 * those left by how far along the facing they stand. Construct has to hand over the bow combat
 * first, since a search reaches the bow's limits and the character's pose through it. The two
 * scratch vectors are refilled by each search, so searches on one instance must not overlap.
 */
#include "game/combat/Combat/EnemySearchers/BowEnemySearcher.h"

#include "engine/math/Vec.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowWeaponInstrument.h"
#include "game/core/Helpers/CollectionUtils.h"
#include "game/core/Helpers/VectorExtensions.h"

namespace Quorvane::Combat::EnemySearchers
{

BowEnemySearcher::BowEnemySearcher()
{
    _dotProducts.reserve(16);
    _possibleVariants.reserve(16);
}

void BowEnemySearcher::Construct(CharacterBowCombat& bowCombat)
{
    _bowCombat.Reset(&bowCombat);
}

AdditionalCombatBehavior& BowEnemySearcher::CombatBehavior()
{
    // Dereferenced unchecked, so this needs Construct first and a bow combat that still exists.
    return *_bowCombat;
}

bool BowEnemySearcher::TryFindBestEnemy(const std::vector<engine::Ref<ICombatTarget>>& allTargets,
                                        ICombatTarget*& result)
{
    result = nullptr;
    CharacterBowCombat* bowCombat = _bowCombat.Get();
    Weapons::BowWeaponInstrument* bow = nullptr;
    if (!bowCombat || !bowCombat->TryGetBow(bow) || !bow->BowData())
        return false;
    CharacterCombat* combat = bowCombat->BaseMeleeCombat();
    Characters::Character* character = combat ? combat->Character() : nullptr;
    if (!character)
        return false;

    _dotProducts.clear();
    _possibleVariants.clear();
    const engine::Vector3 position = character->Position();
    const engine::Vector3 facing = character->Forward();
    const float minDistance = bow->BowData()->MinShootDistance();
    const float maxDistance = bow->BowData()->MaxShootDistance();
    for (const engine::Ref<ICombatTarget>& entry : allTargets)
    {
        ICombatTarget* target = entry.Get();
        if (!target)
            continue;
        const engine::Vector3 targetPosition = target->Position();
        const float squareDistance = Helpers::VectorExtensions::SquareDistanceXZ(position, targetPosition);
        // Squares are compared to spare a root, and both limits count as in range: with limits 2
        // and 10, an enemy 3 and 4 away on the two ground axes gives 25, between 4 and 100.
        if (squareDistance < minDistance * minDistance || squareDistance > maxDistance * maxDistance)
            continue;
        // A length along the facing, not an angle: an enemy 1 ahead and 4 aside has key 1 and
        // comes before one 3 straight ahead.
        const float key = engine::Vec::Dot(facing, targetPosition - position);
        if (key > 0.0f || _canAimBackwards)
        {
            _dotProducts.push_back(key);
            _possibleVariants.push_back(entry);
        }
    }
    if (_possibleVariants.empty())
        return false;
    Helpers::CollectionUtils::Sort(_dotProducts, _possibleVariants);
    result = _possibleVariants.front().Get();
    return result != nullptr;
}

} // namespace Quorvane::Combat::EnemySearchers
