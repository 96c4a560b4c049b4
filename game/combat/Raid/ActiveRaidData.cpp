/*
 * Runs the clock of one raid through the way out, the raiding and the way back, and keeps its
 * saved record up to date. The total passed time is the base: SetState derives the time within a
 * state from it, both for a restored raid and at each change of state. Update and SkipWaitTime
 * advance the clock and end in CompleteState, which reports through a callback. For saving, the
 * time is rounded to whole seconds, and the bounds of the saved second are kept beside the text.
 */
#include "game/combat/Raid/ActiveRaidData.h"

#include "game/combat/Raid/GlobalRaidsSaving.h"
#include "game/combat/Squad/SquadMemberData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane::Combat::Raid
{

ActiveRaidData::ActiveRaidData(Core::Raids::StaticRaidData& raid, float passedTime, bool hasPlayer,
                               std::vector<MemberPtr> members, ActiveRaidSavedData savedData)
    : _hasPlayer(hasPlayer), _totalPassedTime(passedTime), _raidData(&raid), _raidMembers(std::move(members)),
      _dataForSaving(std::move(savedData))
{
    const float move = raid.TimeToMoveToRaid();
    const float raiding = raid.RaidTime();
    // The state is worked out from the total time: with 60 to move and 30 to raid, 59 is still on
    // the way, 60 is raiding and 90 is returning.
    if (_totalPassedTime < move)
        SetState(RaidState::GoingToTarget);
    else if (_totalPassedTime < move + raiding)
        SetState(RaidState::Raiding);
    else
        SetState(RaidState::ReturningToCity);
}

void ActiveRaidData::SetState(RaidState state)
{
    const Core::Raids::StaticRaidData& raid = *_raidData;
    _currentState = state;
    switch (state)
    {
    case RaidState::GoingToTarget:
        _statePassedTime = _totalPassedTime;
        _stateTargetTime = raid.TimeToMoveToRaid();
        break;
    case RaidState::Raiding:
        // Subtracting the earlier states carries any overshoot on: a move of 60 completed at 61
        // starts the raiding with 1 already passed.
        _statePassedTime = _totalPassedTime - raid.TimeToMoveToRaid();
        _stateTargetTime = raid.RaidTime();
        break;
    case RaidState::ReturningToCity:
        _statePassedTime = _totalPassedTime - raid.TimeToMoveToRaid() - raid.RaidTime();
        _stateTargetTime = raid.ReturnTime();
        break;
    }
}

void ActiveRaidData::Update(float deltaTime)
{
    // A raid with the player runs by itself only on the way to the target; later states move on
    // through SkipWaitTime.
    if (_hasPlayer && _currentState != RaidState::GoingToTarget)
        return;
    _totalPassedTime += deltaTime;
    _statePassedTime += deltaTime;
    PassedTimeChanged();
    // At most one state completes per call, even after a long delta; the surplus counts towards
    // the next state.
    if (_statePassedTime >= _stateTargetTime)
        CompleteState();
}

void ActiveRaidData::SkipWaitTime()
{
    // Only the total is advanced, by 15 for a state at 45 of 60; on a change of state SetState
    // works out the new state's time from it.
    _totalPassedTime += _stateTargetTime - _statePassedTime;
    PassedTimeChanged();
    CompleteState();
}

void ActiveRaidData::CompleteState()
{
    // The callback runs last and from a copy: it may remove this entry from the service and clear the
    // callbacks. A callback holds only the service, so the copy stays in place.
    StateCallback callback;
    switch (_currentState)
    {
    case RaidState::GoingToTarget:
        SetState(RaidState::Raiding);
        callback = MovedToRaidTarget;
        break;
    case RaidState::Raiding:
        SetState(RaidState::ReturningToCity);
        callback = RaidingCompleted;
        break;
    case RaidState::ReturningToCity: callback = ReturnedToCity; break;
    }
    if (callback)
        callback(*this);
}

bool ActiveRaidData::HasSoldier(const PlayerSquad::SquadMemberData& member) const
{
    // By id: the roster may put a new record of the same soldier in place of the one the raid holds.
    return std::any_of(_raidMembers.begin(), _raidMembers.end(),
                       [&](const MemberPtr& candidate)
                       { return candidate && candidate->UniqueID() == member.UniqueID(); });
}

float ActiveRaidData::StatePassedTimeNormalized() const
{
    // A state without duration counts as complete, which also avoids dividing by zero.
    if (_stateTargetTime <= 0.0f)
        return 1.0f;
    return std::clamp(_statePassedTime / _stateTargetTime, 0.0f, 1.0f);
}

const ActiveRaidSavedData& ActiveRaidData::GetSavedData(std::int64_t currentTime)
{
    // The record is updated in place and returned by reference, so the next call changes what an
    // earlier caller still holds.
    _dataForSaving.LastSavedTime = currentTime;
    _dataForSaving.PassedTime = RoundToWholeSeconds(_totalPassedTime);
    return _dataForSaving;
}

std::string_view ActiveRaidData::UpdateSavedText(std::int64_t currentTime)
{
    const ActiveRaidSavedData& record = GetSavedData(currentTime);
    // A head of 0 means that no text was written yet. Later calls rewrite only the tail, and only
    // if one of the two numbers that GetSavedData sets has changed.
    if (_savedTextHead == 0)
        _savedTextHead = GlobalRaidsSaving::WriteRecord(record, _savedText);
    else if (_savedTextTime != record.LastSavedTime || _savedTextPassed != record.PassedTime)
        GlobalRaidsSaving::WriteRecordTail(record, _savedTextHead, _savedText);
    _savedTextTime = record.LastSavedTime;
    _savedTextPassed = record.PassedTime;
    // A float holds every whole second and its halves exactly below 2^22.
    constexpr int exact = 1 << 22;
    const bool halvesExact = record.PassedTime > -exact && record.PassedTime < exact;
    // A saved 10 gives the bounds 9.5 and 10.5. Outside the exact range both are 0, an empty
    // interval.
    _savedPassedFrom = halvesExact ? static_cast<float>(record.PassedTime) - 0.5f : 0.0f;
    _savedPassedTo = halvesExact ? static_cast<float>(record.PassedTime) + 0.5f : 0.0f;
    // Cleared before the call below, so that a mark set during that call is kept.
    _passedMayHaveMoved = false;
    PassedTimeChanged();
    return _savedText;
}

void ActiveRaidData::PassedTimeLeftSavedSeconds()
{
    // Marked before the callback, so a listener that asks already sees it.
    _passedMayHaveMoved = true;
    if (SavedTextMayHaveChanged)
        SavedTextMayHaveChanged(*this);
}

int ActiveRaidData::RoundToWholeSeconds(float seconds)
{
    // So 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(seconds); // the default rounding mode: halves to even
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(rounded))
        return 0;
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The largest int rounds up to 2^31 as a float, one more than an int holds, so equality must
    // be caught here too.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

} // namespace Quorvane::Combat::Raid
