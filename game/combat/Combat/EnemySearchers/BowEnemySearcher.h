#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/EnemySearchers/AdditionalEnemySearcher.h"

#include <vector>

namespace Quorvane::Combat
{
class CharacterBowCombat;
}

namespace Quorvane::Combat::EnemySearchers
{

// The bow's pick among the near enemies: between the bow's shooting distances on the ground plane and in front of
// the character, the one nearest along its facing. With `_canAimBackwards` enemies behind count too, and the
// farthest behind comes first. Without a bow in hand it finds nothing.
class BowEnemySearcher final : public AdditionalEnemySearcher
{
public:
    BowEnemySearcher();

    void Construct(CharacterBowCombat& bowCombat);
    AdditionalCombatBehavior& CombatBehavior() override;
    bool TryFindBestEnemy(const std::vector<engine::Ref<ICombatTarget>>& allTargets, ICombatTarget*& result) override;
    CharacterBowCombat* BowCombat() const { return _bowCombat.Get(); }

    void Reflect(engine::FieldVisitor& visitor) { visitor("_canAimBackwards", _canAimBackwards); }

private:
    bool _canAimBackwards = false;
    engine::Ref<CharacterBowCombat> _bowCombat;
    // Side by side: each candidate's key along the facing and the candidate. Reused by every search.
    std::vector<float> _dotProducts;
    std::vector<engine::Ref<ICombatTarget>> _possibleVariants;
};

} // namespace Quorvane::Combat::EnemySearchers
