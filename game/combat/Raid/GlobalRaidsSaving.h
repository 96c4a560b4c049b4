#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Raid/ActiveRaidSavedData.h"
#include "game/core/Timers/SimpleTimer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
    void OnSaveTimerFinished(Helpers::SimpleTimer& timer);
    void KeepBackupOnce(const std::string& text, bool& kept);

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    const std::vector<std::unique_ptr<ActiveRaidData>>& _activeRaids;
    float _delayBetweenSaves;
    Helpers::SimpleTimer _saveTimer;
    std::string _currentMissionRaid;
    // What the scope holds under the key, as this saver last read or wrote it (nothing read as no raids), and the
    // text of the save being made; the two change places after each write.
    std::string _savedText;
    std::string _text;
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
