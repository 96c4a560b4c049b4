/*
 * Picks the points the dragon walks to and decides when a new one is due. A repeating timer and
 * SetFollowTarget both lead to TryRepositionDragon, which compares distances and calls
 * RepositionDragon; the idle state calls the latter directly, skipping the comparison. Construct
 * comes before Initialize, which needs the owning AI to find the starting position.
 */
#include "game/characters/AI/Dragon/DragonSearchState.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Dragon/DragonAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/NavMeshUtils.h"
#include "game/core/Helpers/VectorExtensions.h"

#include <glm/geometric.hpp>

namespace Quorvane::AI::Dragon
{

namespace
{
// How far from the wished goal the nearest walkable point may lie. [Units: wu]
constexpr float GOAL_SNAP_DISTANCE = 5.0f;
} // namespace

void DragonSearchState::Construct(DragonAI& dragonAI, bool isMainCity)
{
    _dragonAI = &dragonAI;
    // Worked out once from the tuning field, so a value set after Construct has no effect on the
    // distances.
    _distanceMultiplier = isMainCity ? 1.0f : _nonMainCityDistanceMultiplier;
}

void DragonSearchState::Initialize()
{
    _delayTimer = std::make_unique<Helpers::SimpleTimer>(_delayBetweenCheckDistance);
    // The cast picks the overload that takes the timer, as the bare name is ambiguous.
    _delayTimer->Finished.Subscribe(
        this, static_cast<void (DragonSearchState::*)(Helpers::SimpleTimer&)>(&DragonSearchState::TryRepositionDragon));
    if (_dragonAI)
        if (const Characters::Character* character = _dragonAI->GetCharacter())
            _targetMovePoint = character->Position();
}

void DragonSearchState::UpdateTimer(float deltaTime)
{
    if (_delayTimer)
        _delayTimer->Update(deltaTime);
}

void DragonSearchState::SetFollowTarget(engine::Ref<engine::Transform> followTarget)
{
    _followTarget = std::move(followTarget);
    TryRepositionDragon();
}

void DragonSearchState::TryRepositionDragon(Helpers::SimpleTimer&)
{
    TryRepositionDragon();
}

void DragonSearchState::TryRepositionDragon()
{
    // Restarted before the early return, so checks go on while there is no target; a check made by
    // hand also restarts the wait.
    if (_delayTimer)
        _delayTimer->ResetToLastSetTime();
    const engine::Transform* target = _followTarget.Get();
    if (!target)
        return;
    // Measured from the target to the goal, not to the dragon, so a dragon still on its way is not
    // sent again needlessly. With the defaults the limit is 5 * 1 = 5 in the main city and 5 * 2 =
    // 10 elsewhere.
    if (glm::distance(target->Position(), _targetMovePoint) > _maxDistanceToResposition * _distanceMultiplier)
        RepositionDragon();
}

void DragonSearchState::RepositionDragon()
{
    const engine::Transform* target = _followTarget.Get();
    if (!target || !_dragonAI)
        return;
    const engine::Vector3 wished = target->Position() + Helpers::VectorExtensions::RandomDirectionXZ() *
                                                            _offetFromTarget.RandomValue() * _distanceMultiplier;
    // A goal by water or inside a wall could never be stood at: the dragon would walk for good and never idle.
    _targetMovePoint = Helpers::NavMeshUtils::GetClosestPosition(wished, GOAL_SNAP_DISTANCE);
    const Characters::Character* character = _dragonAI->GetCharacter();
    // Without a character the start equals the goal, which makes the facing zero below.
    const engine::Vector3 from = character ? character->Position() : _targetMovePoint;
    engine::Vector3 facing = _targetMovePoint - from;
    facing.y = 0.0f;
    const float length = glm::length(facing);
    // Dividing by a length near zero would give NaN or huge values, so a goal at or straight above
    // the dragon gets a zero facing. An offset of (3, 2, 4) loses its height, has length 5 and
    // becomes (0.6, 0, 0.8).
    facing = length <= 1e-5f ? engine::Vector3{0.0f} : facing / length;
    _dragonAI->MoveToPoint(_targetMovePoint, facing);
}

void DragonSearchState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_nonMainCityDistanceMultiplier", _nonMainCityDistanceMultiplier);
    visitor("_maxDistanceToResposition", _maxDistanceToResposition);
    visitor("_offetFromTarget", _offetFromTarget);
    visitor("_delayBetweenCheckDistance", _delayBetweenCheckDistance);
}

} // namespace Quorvane::AI::Dragon
