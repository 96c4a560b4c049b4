#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/ZoneBounds.h"

#include <vector>

namespace Quorvane::Combat
{
class CharacterCombat;
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::Characters
{

// The brain of a squad soldier, a raid enemy or a boss: it decides where the fighter stands, while the fighter's
// CharacterCombat picks and lands the attacks. For now it holds what its squad hands it (the squad, the fight
// bounds, the leader and the place beside him) and walks to that place when the leader starts a fight.
class CombatAI final : public CharacterAI
{
public:
    // Keeps the squad and takes its fight bounds as where this fighter may go.
    void SetSquad(Combat::CombatSquad& squad);
    Combat::CombatSquad* Squad() const { return _squad.Get(); }
    // Empty: everywhere.
    const std::vector<engine::Ref<ZoneBounds>>& BoundsConstrains() const { return _boundsConstrains; }

    // The leader to keep near and this fighter's place beside him, in world axes. [Units: wu]
    void SetLeader(Combat::CharacterCombat& leader, const engine::Vector3& worldOffsetFromLeader);
    void RemoveLeader();
    Combat::CharacterCombat* Leader() const { return _leader.Get(); }
    const engine::Vector3& WorldOffsetFromLeader() const { return _worldOffsetFromLeader; }
    // Walks to the place beside the leader, facing his way; nothing without a leader or a movement.
    void OnLeaderStartedFight();

    // The fighter this AI steers: the character that constructed it, else the character on its own object (a
    // fighter whose character leaves its AI unset still serves in a squad). Null when there is neither.
    Character* FightingCharacter() const;
    // The fighter's combat component; null without one.
    Combat::CharacterCombat* CharacterMeleeCombat() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override {}
    void OnLogicBecameEnabled() override {}
    void OnLogicBecameDisabled() override {}

private:
    std::vector<engine::Ref<ZoneBounds>> _boundsConstrains;
    engine::Ref<Combat::CombatSquad> _squad;
    engine::Ref<Combat::CharacterCombat> _leader;
    engine::Vector3 _worldOffsetFromLeader{0.0f};
};

} // namespace Quorvane::Characters
