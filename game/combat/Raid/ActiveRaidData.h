#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/combat/Raid/ActiveRaidSavedData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Combat::PlayerSquad
{
class SquadMemberData;
}

namespace Quorvane::Combat::Raid
{

// The phases of a running raid, in the order it passes them.
enum class RaidState
{
    GoingToTarget = 0,
    Raiding = 1,
    ReturningToCity = 2,
};

// One running raid: which raid, whether the hero goes along, its soldiers, and its time. The phase follows from
// the total passed time and the raid's three lengths; at most one phase ends per Update, the surplus counted in
// the next. A raid with the hero stops advancing once it has arrived: its raid scene ends it.
class ActiveRaidData : public engine::Object
{
public:
    using MemberPtr = std::shared_ptr<PlayerSquad::SquadMemberData>;
    using StateCallback = std::function<void(ActiveRaidData&)>;

    ActiveRaidData(Core::Raids::StaticRaidData& raid, float passedTime, bool hasPlayer, std::vector<MemberPtr> members,
                   ActiveRaidSavedData savedData);
    ActiveRaidData(const ActiveRaidData&) = delete;
    ActiveRaidData& operator=(const ActiveRaidData&) = delete;

    // Advances by the frame time; a callback may remove the entry from its owner (it is kept alive until the
    // owner's frame ends), so nothing is touched after one runs.
    void Update(float deltaTime);
    // Ends the current phase at once, its remaining time added to the total.
    void SkipWaitTime();
    // Enters the phase, its times taken again from the total passed time.
    void SetState(RaidState state);
    bool HasSoldier(const PlayerSquad::SquadMemberData& member) const;
    // The record as saved now: the current time and the passed time in whole seconds (halves to even).
    const ActiveRaidSavedData& GetSavedData(std::int64_t currentTime);
    // The record as saved now, as its piece of the saved text: only its times are written again, and only when
    // they changed since the last save.
    std::string_view UpdateSavedText(std::int64_t currentTime);
    // Whether UpdateSavedText at `currentTime` would write the piece again. Asked of every raid at every save, so
    // the common answer costs a flag: the passed time is rounded again only after it left the half second around
    // the whole seconds written.
    bool SavedTextStale(std::int64_t currentTime) const
    {
        if (!_passedMayHaveMoved && _savedTextTime == currentTime)
            return false;
        return _savedTextHead == 0 || _savedTextTime != currentTime ||
               _savedTextPassed != RoundToWholeSeconds(_totalPassedTime);
    }
    const std::string& SavedText() const { return _savedText; }
    // Where the piece stands in the stored text as the saver last wrote it (counted from a start of the saver's
    // own, so that pieces put in front move none of the others), whether it is in it at all, whether the saver's
    // current write wrote it again, and whether the saver holds it among the raids whose piece may have changed;
    // kept by the saver.
    struct TextPlace
    {
        std::size_t at = 0;
        bool inText = false;
        bool rewritten = false;
        bool listed = false;
    };
    TextPlace& StoredTextPlace() { return _storedTextPlace; }

    Core::Raids::StaticRaidData& RaidToPlay() const { return *_raidData; }
    bool HasPlayer() const { return _hasPlayer; }
    std::span<const MemberPtr> RaidMembers() const { return _raidMembers; }
    const ActiveRaidSavedData& DataForSaving() const { return _dataForSaving; }
    float TotalPassedTime() const { return _totalPassedTime; }
    RaidState CurrentState() const { return _currentState; }
    // The phase's passed time over its length, clamped to 0..1.
    float StatePassedTimeNormalized() const;
    // The phase's length minus its passed time. [Units: s]
    float StateMoveLeftTime() const { return _stateTargetTime - _statePassedTime; }

    // Set by the service when it registers the entry, cleared when it removes it.
    StateCallback MovedToRaidTarget;
    StateCallback RaidingCompleted;
    StateCallback ReturnedToCity;
    // Once after each write of the piece, when the passed time first leaves the whole seconds written: the piece
    // may need writing again. The saver follows these instead of asking every raid at every save.
    StateCallback SavedTextMayHaveChanged;

    // A passed time in whole seconds, halves to even, clamped to the int range.
    static int RoundToWholeSeconds(float seconds);

private:
    void CompleteState();
    void PassedTimeChanged()
    {
        if (!(_totalPassedTime > _savedPassedFrom && _totalPassedTime < _savedPassedTo) && !_passedMayHaveMoved)
            PassedTimeLeftSavedSeconds();
    }
    void PassedTimeLeftSavedSeconds();

    // What every frame's Update reads and writes, side by side: a thousand raids walk a thousand of these.
    bool _hasPlayer = false;
    RaidState _currentState = RaidState::GoingToTarget;
    float _totalPassedTime = 0.0f;
    float _statePassedTime = 0.0f;
    float _stateTargetTime = 0.0f;
    // The passed times that surely round to _savedTextPassed, bounds excluded (none where halves aren't exact), and
    // whether the passed time may have left them since the piece was written.
    float _savedPassedFrom = 0.0f;
    float _savedPassedTo = 0.0f;
    bool _passedMayHaveMoved = true;

    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    std::vector<MemberPtr> _raidMembers;
    ActiveRaidSavedData _dataForSaving;
    // The record's piece of the saved text, the length of its head (all but the times, which never change once the
    // raid runs; 0 until written) and the times it was written with.
    std::string _savedText;
    std::size_t _savedTextHead = 0;
    std::int64_t _savedTextTime = 0;
    int _savedTextPassed = 0;
    TextPlace _storedTextPlace;
};

} // namespace Quorvane::Combat::Raid
