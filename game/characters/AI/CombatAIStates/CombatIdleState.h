#pragma once

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAIStates/CombatActionStateBase.h"

namespace Quorvane::AI::Combat
{

// Does nothing: the movement keeps whatever it was last told.
class CombatIdleState final : public CombatActionStateBase
{
public:
    void StateEntered(CombatAI&) override {}
    void StateExited(CombatAI&) override {}
    void StateUpdated(CombatAI&, float) override {}

    void Reflect(engine::FieldVisitor&) {}
};

} // namespace Quorvane::AI::Combat
