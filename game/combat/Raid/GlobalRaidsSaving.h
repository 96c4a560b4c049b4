#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/ActiveRaidSavedData.h"
#include "game/core/Timers/SimpleTimer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Combat::Raid
{

class ActiveRaidData;

// Keeps the running raids and the current mission raid in the GLOBAL text "active_raids":
// {"_activeRaidsSavedData":[{"RaidDataName":..,"SoldiersInRaid":[..],"HasPlayer":..,"LastSavedTime":..,
// "PassedTime":..},...],"_currentMissionRaid":".."} without whitespace, the raids from the last running one to
// the first. Written by hand so that the bytes are exactly that; read with nlohmann-json. Saves by itself every
// period of unpaused play after the latest save.
//
// At most one text is written a frame: between OpenFrame and FlushFrame (the service's own frame, from its Update
// to the frame's last phase) the first save writes at once, so that whoever hears of the change finds it stored,
// and every later one waits for FlushFrame, where the text is written once from the records as they stand then.
// Saves outside that span (between frames, or before the service's Update) write at once.
class GlobalRaidsSaving
{
public:
    static constexpr std::string_view ACTIVE_RAIDS_KEY = "active_raids";

    GlobalRaidsSaving(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                      const std::vector<std::unique_ptr<ActiveRaidData>>& activeRaids, float delayBetweenSaves);
    GlobalRaidsSaving(const GlobalRaidsSaving&) = delete;
    GlobalRaidsSaving& operator=(const GlobalRaidsSaving&) = delete;

    // The save timer saves when it runs out.
    void Initialize();
    // Advances the save timer. [Units: s]
    void Update(float deltaTime) { _saveTimer.Update(deltaTime); }
    void SaveActiveRaids() { SaveActiveRaids(false); }
    // The service's frame begins: later saves of the frame may wait for its end.
    void OpenFrame();
    // The end of the frame's work: writes the save the frame still owes, if any.
    void FlushFrame();
    // A raid leaves the list: its piece leaves the text at the next write.
    void RaidRemoved(ActiveRaidData& raid);
    // The raid's passed time left the whole seconds its piece was written with: the next write looks at it.
    void PieceMayHaveChanged(ActiveRaidData& raid);
    // The records of the saved text, in saved order, with the mission raid's key; bad records are dropped with a
    // warning each, the text as read kept once under a backup entry first.
    std::vector<ActiveRaidSavedData> LoadSavedData();
    // Keeps the text LoadSavedData read under a backup entry, once a load, for a repair made of its records.
    void KeepTextAsRead() { KeepBackupOnce(_textAsRead, _textAsReadKept); }
    // "Saved raids text "active_raids"", the start of every warning about the saved text.
    static std::string WarningPrefix();
    static ActiveRaidSavedData GenerateSaveData(std::string_view raidKey, bool hasPlayer, std::vector<int> soldiers);

    const std::string& CurrentMissionRaid() const { return _currentMissionRaid; }
    void SetCurrentMissionRaid(std::string_view key) { _currentMissionRaid = key; }

    // The text of the records and the mission key, into `out` (its capacity kept).
    static void WriteText(std::span<const ActiveRaidSavedData* const> records, std::string_view currentMissionRaid,
                          std::string& out);
    // One record's piece of that text, into `out` (its capacity kept); the length of its head, the part before
    // its times.
    static std::size_t WriteRecord(const ActiveRaidSavedData& record, std::string& out);
    // The times of the record written again after the piece's head.
    static void WriteRecordTail(const ActiveRaidSavedData& record, std::size_t head, std::string& out);

private:
    // `onlyWhenChanged`: the periodic save of an unchanged text (no raid running) writes nothing, so that idle
    // frames stay free of allocations.
    void SaveActiveRaids(bool onlyWhenChanged);
    void Write(bool onlyWhenChanged);
    // The scope's text brought up to the records where it stands; whether that is a write.
    bool EditText(std::string& text);
    // The raids whose pieces are written again, each flagged and kept with its piece's old length; all of them
    // (false when one not started since has no place in the text), or those listed and the `started` last.
    bool RewriteAll(bool known, std::size_t inText);
    void RewriteListed(std::size_t started);
    void Rewrite(ActiveRaidData& raid);
    // Where a piece stands in the text, by the saver's start.
    std::size_t TextAt(const ActiveRaidData::TextPlace& place) const { return place.at + _placesBase; }
    void SetTextAt(ActiveRaidData::TextPlace& place, std::size_t at) const
    {
        place.at = at - _placesBase;
        place.inText = true;
    }
    // How many raids from the first of the list have their pieces after `at` in the text (those older than the
    // piece there: the text holds the list from its end).
    std::size_t CountPiecesAfter(std::size_t at, std::size_t inText) const;
    void OnSaveTimerFinished(Helpers::SimpleTimer& timer);
    void KeepBackupOnce(const std::string& text, bool& kept);

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    const std::vector<std::unique_ptr<ActiveRaidData>>& _activeRaids;
    float _delayBetweenSaves;
    Helpers::SimpleTimer _saveTimer;
    std::string _currentMissionRaid;
    // The scope's text is changed where it stands: a piece whose times changed is written over, a raid ended takes
    // its piece out and one started puts its own in front. Only another mission raid or a text not known puts the
    // text together again, here, with the runs of unchanged pieces copied as they stand; the two texts then change
    // places.
    std::string _spare;
    std::string _noRaidsText; // what an absent or empty text reads as, to compare with
    // The text as this saver last wrote it (unknown after a load): its length, raids, time and mission raid.
    bool _textKnown = false;
    std::size_t _textLength = 0;
    std::size_t _writtenCount = 0;
    std::int64_t _writtenTime = 0;
    std::string _writtenMission;
    // Pieces' places count from here (modulo the size's range): the raids started go in front by moving it back,
    // and no other place changes.
    std::size_t _placesBase = 0;
    // The write being made, and the raids whose pieces it wrote again, each with the length its piece had.
    struct Rewritten
    {
        ActiveRaidData* raid;
        std::size_t length;
    };
    std::vector<Rewritten> _rewritten;
    // The raids whose piece may have changed since the last write (their passed time left its whole seconds), and
    // the list as the write looks at it.
    std::vector<ActiveRaidData*> _listed;
    std::vector<ActiveRaidData*> _looking;
    // The places and lengths of the pieces of the raids ended since the last write.
    std::vector<std::pair<std::size_t, std::size_t>> _removed;
    std::int64_t _now = 0;
    bool _onlyWhenChanged = false;
    // The text of the last load, and whether it was kept under a backup entry.
    std::string _textAsRead;
    bool _textAsReadKept = false;
    // The frame of the last text written, the frame now open (-1 outside one), and a save owed to its end.
    std::int64_t _writtenFrame = -1;
    std::int64_t _openFrame = -1;
    bool _owed = false;
    bool _owedOnlyWhenChanged = true;
};

} // namespace Quorvane::Combat::Raid
