#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAIStates/CombatBrainStateBase.h"

namespace Quorvane::Characters
{
class RestPoint;
}

namespace Quorvane::AI::Combat
{

// Sends the fighter to the closest free rest point inside its fight bounds, or stops it where it stands, then
// hands back to the idle brain at once. No rest animation is played.
class CombatRestState final : public CombatBrainStateBase
{
public:
    // The point this fighter holds; null when none.
    Characters::RestPoint* HeldRestPoint() const { return _restPoint.Get(); }
    // Gives the held point up (its claim cleared); nothing when none is held.
    void ReleaseRestPoint();

    void StateEntered(CombatAI& combatAI) override;
    void StateExited(CombatAI&) override {}
    void StateUpdated(CombatAI&, float) override {}
    void ReachedDestination(CombatAI&, const engine::Vector3&) override {}

    void Reflect(engine::FieldVisitor&) {}

private:
    engine::Ref<Characters::RestPoint> _restPoint;
};

} // namespace Quorvane::AI::Combat
