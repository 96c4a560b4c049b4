#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <utility>
#include <vector>

namespace Quorvane::AI::Combat
{

class CombatAI;

// A meeting point between an owner fighter and its opponents: part way from the owner to its first opponent, on
// the navigation mesh where one is near; each opponent stands around it at its own distance, facing the owner.
class CombatPoint
{
public:
    // How far around the mid point the navigation mesh is searched. [Units: wu]
    static constexpr float SAMPLE_POSITION_RADIUS = 10.0f;

    explicit CombatPoint(CombatAI& owner);
    CombatPoint(const CombatPoint&) = delete;
    CombatPoint& operator=(const CombatPoint&) = delete;

    void CalculateMidPoint(CombatAI& firstFighter);
    // Lists the fighter and gives its stand (position, facing).
    std::pair<engine::Vector3, engine::Vector3> RegisterNewFighter(CombatAI& fighter);
    // AllFightersRemoved once the last one is gone.
    void RemoveFighter(CombatAI& fighter);

    const engine::Vector3& WorldPosition() const { return _worldPosition; }
    const engine::Vector3& OwnerFightPosition() const { return _ownerFightPosition; }
    const engine::Vector3& OwnerFightDirection() const { return _ownerFightDirection; }
    int FightersCount() const { return static_cast<int>(_fighters.size()); }

    engine::Event<CombatPoint&> AllFightersRemoved;

private:
    // 0 at the owner, 1 at the first opponent. [Limit: 0..1]
    float _ownerPositionOrTarget = 0.5f;
    engine::Ref<CombatAI> _owner;
    engine::Vector3 _worldPosition{0.0f};
    engine::Vector3 _ownerFightPosition{0.0f};
    engine::Vector3 _ownerFightDirection{0.0f};
    std::vector<engine::Ref<CombatAI>> _fighters;
};

} // namespace Quorvane::AI::Combat
