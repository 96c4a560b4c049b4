#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"

#include <vector>

namespace Quorvane::Combat
{

// A side in a fight. A team is an enemy of exactly the teams it lists (itself only when it lists itself).
class CombatTeam final : public engine::Asset
{
public:
    bool IsEnemy(const CombatTeam* otherTeam) const;
    const std::vector<engine::Ref<CombatTeam>>& EnemyTeams() const { return _enemyTeams; }
    void SetEnemyTeams(std::vector<engine::Ref<CombatTeam>> teams) { _enemyTeams = std::move(teams); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<CombatTeam>> _enemyTeams;
};

} // namespace Quorvane::Combat
