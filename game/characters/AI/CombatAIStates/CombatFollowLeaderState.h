#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Timers/SimpleTimer.h"

namespace Quorvane::Combat
{
class CharacterCombat;
}

namespace Quorvane::AI::Combat
{

class CombatAI;

// Keeps a squad soldier near its leader: in peace at its place beside him, in a fight free to chase until its
// goal lies 12 from him, when it comes back to within 2 to 5 of him and searches again only once its goal is 5
// or less from him.
class CombatFollowLeaderState
{
public:
    CombatFollowLeaderState() = default;
    CombatFollowLeaderState(const CombatFollowLeaderState&) = delete;
    // Copies the designer-set tuning only, never the state, the owner or the leader.
    CombatFollowLeaderState& operator=(const CombatFollowLeaderState& other)
    {
        _minDistanceFromLeader = other._minDistanceFromLeader;
        _delayBetweenDistanceCheck = other._delayBetweenDistanceCheck;
        _maxDistanceFromLeaderCombat = other._maxDistanceFromLeaderCombat;
        _distanceFromLeaderToBeginFightAgainCombat = other._distanceFromLeaderToBeginFightAgainCombat;
        _maxDistanceFromLeaderPeace = other._maxDistanceFromLeaderPeace;
        _randomPositionDeviationOffset = other._randomPositionDeviationOffset;
        return *this;
    }

    // The AI that embeds this part, from the AI's creation on, so that a leader's fight reaches it even before
    // the AI starts.
    void SetOwner(CombatAI& owner) { _owner.Reset(&owner); }
    // Once, at the AI's start: draws the first check delay.
    void Construct(CombatAI& owner);
    // Once: listens to the check delay.
    void Initialize();

    void SetLeader(Quorvane::Combat::CharacterCombat& leader, const engine::Vector3& worldOffsetFromLeader);
    void RemoveLeader();
    Quorvane::Combat::CharacterCombat* Leader() const { return _leader.Get(); }
    bool HasLeader() const { return _hasLeader && _leader.Get() != nullptr; }
    // In world axes. [Units: wu]
    const engine::Vector3& WorldOffsetFromLeader() const { return _worldOffsetFromLeader; }

    // [Units: s]
    void Update(float deltaTime);
    void MoveToLeaderClose();
    void HandleInFightLogic();
    void HandleInPeaceLogic();
    // A point at a random distance in [min, max] and a random direction around the leader, on his plane.
    static engine::Vector3 GetPositionNearLeader(const engine::Vector3& leaderPosition, float minDistanceFromLeader,
                                                 float maxDistanceFromLeader);
    // A random horizontal facing; zero in the rare draw at the disc's centre.
    static engine::Vector3 RandomLookRotation();

    void Reflect(engine::FieldVisitor& visitor);

private:
    void OnDelayBeforeDistanceCheckFinished(Helpers::SimpleTimer& timer);

    // [Units: wu]
    float _minDistanceFromLeader = 2.0f;
    // [Units: s]
    Helpers::RangeFloat _delayBetweenDistanceCheck{0.1f, 0.3f};
    // [Units: wu]
    float _maxDistanceFromLeaderCombat = 12.0f;
    // [Units: wu]
    float _distanceFromLeaderToBeginFightAgainCombat = 5.0f;
    // [Units: wu]
    float _maxDistanceFromLeaderPeace = 5.0f;
    // [Units: wu]
    float _randomPositionDeviationOffset = 0.5f;
    Helpers::SimpleTimer _delayTimer{0.0f};
    engine::Ref<CombatAI> _owner;
    engine::Ref<Quorvane::Combat::CharacterCombat> _leader;
    engine::Vector3 _worldOffsetFromLeader{0.0f};
    bool _hasLeader = false;
    bool _initialized = false;
};

} // namespace Quorvane::AI::Combat
