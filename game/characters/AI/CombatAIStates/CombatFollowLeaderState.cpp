/*
 * Holds a soldier to its leader with a repeating check instead of steering each frame. Update runs
 * the delay timer only while there is a leader; when it finishes, the handler draws a new delay
 * and picks the fight or the peace branch by whether the soldier's own combat has enemies nearby.
 * Both branches measure from the movement's target position, not from where the soldier stands, so
 * one already on its way to a good place is not ordered again. Orders go out through the owning
 * AI, and the fight branch also switches its search for targets off and on.
 */
#include "game/characters/AI/CombatAIStates/CombatFollowLeaderState.h"

#include "engine/core/Random.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Quorvane::AI::Combat
{

namespace
{
engine::Vector3 NormalizedOrZero(const engine::Vector3& vector)
{
    const float length = glm::length(vector);
    // A vector too short to have a direction gives zero instead of a division by nearly nothing;
    // in MoveToLeaderClose the cosine is then 0 and the offset stays whole.
    return length > 1e-5f ? vector / length : engine::Vector3{0.0f};
}
} // namespace

void CombatFollowLeaderState::Construct(CombatAI& owner)
{
    _owner.Reset(&owner);
    _delayTimer.SetTimeLeft(_delayBetweenDistanceCheck.RandomValue());
}

void CombatFollowLeaderState::Initialize()
{
    if (_initialized)
        return;
    // Set before subscribing, so that a second call cannot add the listener twice and run each
    // check double.
    _initialized = true;
    _delayTimer.Finished.Subscribe(this, &CombatFollowLeaderState::OnDelayBeforeDistanceCheckFinished);
}

// Changes neither the timer nor the movement, so a soldier given a new leader reacts at its next
// check.
void CombatFollowLeaderState::SetLeader(Quorvane::Combat::CharacterCombat& leader,
                                        const engine::Vector3& worldOffsetFromLeader)
{
    _leader.Reset(&leader);
    _worldOffsetFromLeader = worldOffsetFromLeader;
    _hasLeader = true;
}

void CombatFollowLeaderState::RemoveLeader()
{
    _leader.Reset();
    _worldOffsetFromLeader = engine::Vector3{0.0f};
    _hasLeader = false;
}

void CombatFollowLeaderState::Update(float deltaTime)
{
    // Without a leader the delay stands still and later goes on from the time that was left.
    if (HasLeader())
        _delayTimer.Update(deltaTime);
}

void CombatFollowLeaderState::OnDelayBeforeDistanceCheckFinished(Helpers::SimpleTimer&)
{
    // Drawn before the early return, so that a check which finds nothing to do still schedules the
    // next one.
    _delayTimer.SetTimeLeft(_delayBetweenDistanceCheck.RandomValue());
    CombatAI* owner = _owner.Get();
    Quorvane::Combat::CharacterCombat* ownCombat = owner ? owner->CharacterMeleeCombat() : nullptr;
    if (!HasLeader() || !ownCombat)
        return;
    if (ownCombat->HasEnemiesNearBy())
        HandleInFightLogic();
    else
        HandleInPeaceLogic();
}

void CombatFollowLeaderState::HandleInFightLogic()
{
    CombatAI* owner = _owner.Get();
    Quorvane::Combat::CharacterCombat* leaderCombat = _leader.Get();
    const Characters::Character* leader = leaderCombat ? leaderCombat->Character() : nullptr;
    if (!owner || !leader)
        return;
    const engine::Vector3 leaderPosition = leader->Position();
    const float distance = glm::distance(owner->MoveState().TargetPosition(), leaderPosition);
    if (distance <= _distanceFromLeaderToBeginFightAgainCombat)
    {
        owner->SearchForEnemyState().SetCanFindNewTargets(true);
        return;
    }
    // Between the two distances nothing changes, which keeps the soldier from flipping between
    // chase and retreat. With 5 and 12, a goal 8 away leaves the search as it was, while one at
    // exactly 12 calls him back.
    if (distance < _maxDistanceFromLeaderCombat)
        return;
    owner->SearchForEnemyState().SetCanFindNewTargets(false);
    const engine::Vector3 goal =
        GetPositionNearLeader(leaderPosition, _minDistanceFromLeader, _distanceFromLeaderToBeginFightAgainCombat);
    // The brain goes idle before the order to move, because a chase still in charge would go on
    // choosing spots around its target and override the way back.
    owner->SetBrainState(owner->BrainIdle());
    owner->MoveTo(goal, RandomLookRotation());
    owner->MoveState().SetRotateOnMovementFinished(false);
}

void CombatFollowLeaderState::HandleInPeaceLogic()
{
    CombatAI* owner = _owner.Get();
    Quorvane::Combat::CharacterCombat* leaderCombat = _leader.Get();
    const Characters::Character* leader = leaderCombat ? leaderCombat->Character() : nullptr;
    if (!owner || !leader)
        return;
    // The offset is in world axes, so the place does not swing round when the leader turns. With
    // the leader at x 10 and an offset of 2 along x the place is x 12: a goal at x 8 is 4 away and
    // stands, but once he is at x 12 it is 6 away and a new order follows.
    const engine::Vector3 place = leader->Position() + _worldOffsetFromLeader;
    if (glm::distance(owner->MoveState().TargetPosition(), place) < _maxDistanceFromLeaderPeace)
        return;
    MoveToLeaderClose();
    owner->MoveState().SetRotateOnMovementFinished(false);
}

void CombatFollowLeaderState::MoveToLeaderClose()
{
    CombatAI* owner = _owner.Get();
    Quorvane::Combat::CharacterCombat* leaderCombat = _leader.Get();
    const Characters::Character* leader = leaderCombat ? leaderCombat->Character() : nullptr;
    if (!owner || !leader)
        return;
    engine::Vector3 offset = _worldOffsetFromLeader;
    const Characters::CharacterMovementBase* leaderMovement = leader->Movement();
    if (leaderMovement && leaderMovement->IsMoving())
    {
        // Soldiers behind a walking leader close up to him; those beside him keep their place.
        const float cosine = glm::dot(NormalizedOrZero(leader->Forward()), NormalizedOrZero(offset));
        // The further behind he is, the more of the offset goes: straight behind, the cosine is -1
        // and nothing remains, so he heads for the leader's own position; at -0.6, 0.4 of the
        // offset is left.
        if (cosine < 0.0f)
            offset *= 1.0f - std::abs(cosine);
    }
    // Up to 0.5 either way on x and z by default, so that soldiers whose offsets shrink to nothing
    // do not all get the same goal.
    const engine::Vector3 deviation{
        engine::Random::Range(-_randomPositionDeviationOffset, _randomPositionDeviationOffset), 0.0f,
        engine::Random::Range(-_randomPositionDeviationOffset, _randomPositionDeviationOffset)};
    owner->MoveTo(leader->Position() + offset + deviation, RandomLookRotation());
}

engine::Vector3 CombatFollowLeaderState::GetPositionNearLeader(const engine::Vector3& leaderPosition,
                                                               float minDistanceFromLeader, float maxDistanceFromLeader)
{
    const float radius = engine::Random::Range(minDistanceFromLeader, maxDistanceFromLeader);
    const engine::Vector2 disc = engine::Random::InsideUnitCircle();
    const float length = glm::length(disc);
    // The draw in the disc serves for direction alone, since the radius is drawn separately; its y
    // becomes the world's z. A draw at the very centre gives the leader's own position, nearer
    // than the minimum.
    const engine::Vector2 direction = length > 1e-5f ? disc / length : engine::Vector2{0.0f};
    return leaderPosition + radius * engine::Vector3{direction.x, 0.0f, direction.y};
}

engine::Vector3 CombatFollowLeaderState::RandomLookRotation()
{
    const engine::Vector2 disc = engine::Random::InsideUnitCircle();
    const float length = glm::length(disc);
    return length > 1e-5f ? engine::Vector3{disc.x / length, 0.0f, disc.y / length} : engine::Vector3{0.0f};
}

void CombatFollowLeaderState::Reflect(engine::FieldVisitor& visitor)
{
    // These are the same six tuning fields that operator= copies, so a new one has to be added in
    // both places.
    visitor("_minDistanceFromLeader", _minDistanceFromLeader);
    visitor("_delayBetweenDistanceCheck", _delayBetweenDistanceCheck);
    visitor("_maxDistanceFromLeaderCombat", _maxDistanceFromLeaderCombat);
    visitor("_distanceFromLeaderToBeginFightAgainCombat", _distanceFromLeaderToBeginFightAgainCombat);
    visitor("_maxDistanceFromLeaderPeace", _maxDistanceFromLeaderPeace);
    visitor("_randomPositionDeviationOffset", _randomPositionDeviationOffset);
}

} // namespace Quorvane::AI::Combat
