/*
 * Works out where an owner and its opponents stand when they meet. CalculateMidPoint has to come
 * first, because RegisterNewFighter places each opponent relative to the stored point, which is
 * the world origin until then. Directions are flattened to the ground plane, so a difference in
 * height does not tilt the facing.
 */
#include "game/characters/AI/CombatAIStates/CombatPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/NavMeshUtils.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Quorvane::AI::Combat
{

namespace
{
engine::Vector3 PositionOf(const CombatAI& fighter)
{
    if (const Characters::Character* character = fighter.FightingCharacter())
        return character->Position();
    return fighter.GetTransform().Position();
}
engine::Vector3 FlatDirection(const engine::Vector3& from, const engine::Vector3& to)
{
    const engine::Vector3 flat{to.x - from.x, 0.0f, to.z - from.z};
    const float length = glm::length(flat);
    return length > 1e-5f ? flat / length : engine::Vector3{0.0f};
}
} // namespace

CombatPoint::CombatPoint(CombatAI& owner) : _owner(owner) {}

void CombatPoint::CalculateMidPoint(CombatAI& firstFighter)
{
    const CombatAI* owner = _owner.Get();
    if (!owner)
        return;
    const engine::Vector3 ownerPosition = PositionOf(*owner);
    const engine::Vector3 fighterPosition = PositionOf(firstFighter);
    // With the owner at x 0, the opponent at x 10 and a share of 0.5, the middle is x 5. If the
    // mesh leaves it there and both offsets are 1, the owner stands at x 4 and the opponent at x
    // 6, face to face.
    const engine::Vector3 mid =
        ownerPosition + (fighterPosition - ownerPosition) * std::clamp(_ownerPositionOrTarget, 0.0f, 1.0f);
    _worldPosition = Helpers::NavMeshUtils::GetClosestPosition(mid, SAMPLE_POSITION_RADIUS);
    _ownerFightDirection = FlatDirection(ownerPosition, fighterPosition);
    _ownerFightPosition = _worldPosition - _ownerFightDirection * owner->OffsetFromCombatPoint();
}

std::pair<engine::Vector3, engine::Vector3> CombatPoint::RegisterNewFighter(CombatAI& fighter)
{
    _fighters.emplace_back(fighter);
    const CombatAI* owner = _owner.Get();
    // If the owner is gone the direction is zero, and the fighter gets the point itself with no
    // facing.
    const engine::Vector3 direction =
        owner ? FlatDirection(PositionOf(*owner), PositionOf(fighter)) : engine::Vector3{0.0f};
    return {_worldPosition + direction * fighter.OffsetFromCombatPoint(), -direction};
}

void CombatPoint::RemoveFighter(CombatAI& fighter)
{
    const auto it =
        std::find_if(_fighters.begin(), _fighters.end(), [&](const auto& listed) { return listed.Get() == &fighter; });
    // A fighter that is not listed changes nothing and raises no event, even when the list is
    // already empty.
    if (it == _fighters.end())
        return;
    _fighters.erase(it);
    if (_fighters.empty())
        AllFightersRemoved.Raise(*this);
}

} // namespace Quorvane::AI::Combat
