#pragma once

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAIStates/CombatBrainStateBase.h"

namespace Quorvane::AI::Combat
{

// Decides nothing: the fighter waits for its search, its detector or its leader to give it something to do.
class CombatBrainIdleState final : public CombatBrainStateBase
{
public:
    void StateEntered(CombatAI&) override {}
    void StateExited(CombatAI&) override {}
    void StateUpdated(CombatAI&, float) override {}
    void ReachedDestination(CombatAI&, const engine::Vector3&) override {}

    void Reflect(engine::FieldVisitor&) {}
};

} // namespace Quorvane::AI::Combat
