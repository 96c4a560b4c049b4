#include "game/combat/Raid/GlobalRaidsSaving.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/core/Helpers/TimeUtilities.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/CorruptedEntryBackup.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace Quorvane::Combat::Raid
{

namespace
{

template <class T> void AppendNumber(std::string& out, T value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendKey(std::string& out, std::string_view key)
{
    out += '"';
    out += key;
    out += "\":";
}

void AppendListStart(std::string& out)
{
    out += '{';
    AppendKey(out, "_activeRaidsSavedData");
    out += '[';
}

// A record's text up to its times, which change from save to save, and the times to its end.
void AppendRecordHead(const ActiveRaidSavedData& record, std::string& out)
{
    out += '{';
    AppendKey(out, "RaidDataName");
    Core::SaveLoad::StoredDictionaryJson::AppendString(out, record.RaidDataName);
    out += ',';
    AppendKey(out, "SoldiersInRaid");
    out += '[';
    for (std::size_t s = 0; s < record.SoldiersInRaid.size(); ++s)
    {
        if (s > 0)
            out += ',';
        AppendNumber(out, record.SoldiersInRaid[s]);
    }
    out += "],";
    AppendKey(out, "HasPlayer");
    out += record.HasPlayer ? "true" : "false";
    out += ',';
    AppendKey(out, "LastSavedTime");
}

void AppendRecordTail(const ActiveRaidSavedData& record, std::string& out)
{
    AppendNumber(out, record.LastSavedTime);
    out += ',';
    AppendKey(out, "PassedTime");
    AppendNumber(out, record.PassedTime);
    out += '}';
}

void AppendRecord(const ActiveRaidSavedData& record, std::string& out)
{
    AppendRecordHead(record, out);
    AppendRecordTail(record, out);
}

void AppendListEnd(std::string& out, std::string_view currentMissionRaid)
{
    out += "],";
    AppendKey(out, "_currentMissionRaid");
    Core::SaveLoad::StoredDictionaryJson::AppendString(out, currentMissionRaid);
    out += '}';
}

bool ReadInt(const nlohmann::json& json, int& value)
{
    if (!json.is_number_integer())
        return false;
    if (json.is_number_unsigned())
    {
        const auto read = json.get<std::uint64_t>();
        if (read > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return false;
        value = static_cast<int>(read);
        return true;
    }
    const auto read = json.get<std::int64_t>();
    if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(read);
    return true;
}

bool ReadLong(const nlohmann::json& json, std::int64_t& value)
{
    if (!json.is_number_integer())
        return false;
    if (json.is_number_unsigned())
    {
        const auto read = json.get<std::uint64_t>();
        if (read > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return false;
        value = static_cast<std::int64_t>(read);
        return true;
    }
    value = json.get<std::int64_t>();
    return true;
}

// The first field of the record that is missing or of the wrong type, or empty when the record is sound.
std::string ReadRecord(const nlohmann::json& json, ActiveRaidSavedData& record)
{
    if (!json.is_object())
        return "the record itself (not an object)";
    const auto name = json.find("RaidDataName");
    if (name == json.end() || !name->is_string())
        return "\"RaidDataName\"";
    record.RaidDataName = name->get<std::string>();
    const auto soldiers = json.find("SoldiersInRaid");
    if (soldiers == json.end() || !soldiers->is_array())
        return "\"SoldiersInRaid\"";
    for (const nlohmann::json& id : *soldiers)
    {
        int value = 0;
        if (!ReadInt(id, value))
            return "\"SoldiersInRaid\"";
        record.SoldiersInRaid.push_back(value);
    }
    const auto hasPlayer = json.find("HasPlayer");
    if (hasPlayer == json.end() || !hasPlayer->is_boolean())
        return "\"HasPlayer\"";
    record.HasPlayer = hasPlayer->get<bool>();
    const auto lastSaved = json.find("LastSavedTime");
    if (lastSaved == json.end() || !ReadLong(*lastSaved, record.LastSavedTime))
        return "\"LastSavedTime\"";
    if (!Helpers::TimeUtilities::IsValidTicks(record.LastSavedTime))
        return "\"LastSavedTime\" (ticks outside the years 1 to 9999)";
    const auto passed = json.find("PassedTime");
    if (passed == json.end() || !ReadInt(*passed, record.PassedTime))
        return "\"PassedTime\"";
    return {};
}

} // namespace

GlobalRaidsSaving::GlobalRaidsSaving(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                     const std::vector<std::unique_ptr<ActiveRaidData>>& activeRaids,
                                     float delayBetweenSaves)
    : _saveLoadSystem(&saveLoadSystem), _activeRaids(activeRaids), _delayBetweenSaves(delayBetweenSaves),
      _saveTimer(delayBetweenSaves)
{
    _text.reserve(256);
    _savedText.reserve(256);
}

void GlobalRaidsSaving::Initialize()
{
    _saveTimer.Finished.Subscribe(this, &GlobalRaidsSaving::OnSaveTimerFinished);
}

void GlobalRaidsSaving::OnSaveTimerFinished(Helpers::SimpleTimer&)
{
    SaveActiveRaids(true);
}

void GlobalRaidsSaving::SaveActiveRaids(bool onlyWhenChanged)
{
    _saveTimer.SetTimeLeft(_delayBetweenSaves);
    const std::int64_t frame = engine::Time::FrameCount();
    if (frame == _openFrame && frame == _writtenFrame)
    {
        // Written once in this frame already: the rest of the frame's changes go out together at its end.
        _owedOnlyWhenChanged = _owed ? _owedOnlyWhenChanged && onlyWhenChanged : onlyWhenChanged;
        _owed = true;
        return;
    }
    _writtenFrame = frame;
    Write(onlyWhenChanged);
}

void GlobalRaidsSaving::OpenFrame()
{
    _openFrame = engine::Time::FrameCount();
}

void GlobalRaidsSaving::FlushFrame()
{
    _openFrame = -1;
    if (!_owed)
        return;
    _owed = false;
    Write(_owedOnlyWhenChanged);
}

void GlobalRaidsSaving::Write(bool onlyWhenChanged)
{
    // Each raid keeps its own piece of the text and writes again only what changed in it; the text is the pieces
    // put together.
    const std::int64_t now = Helpers::TimeUtilities::CurrentTimeLong();
    _text.clear();
    AppendListStart(_text);
    for (auto it = _activeRaids.rbegin(); it != _activeRaids.rend(); ++it)
    {
        if (it != _activeRaids.rbegin())
            _text += ',';
        _text += (*it)->UpdateSavedText(now);
    }
    AppendListEnd(_text, _currentMissionRaid);
    if (onlyWhenChanged && _text == _savedText)
        return;
    _saveLoadSystem->GlobalScope().SaveString(ACTIVE_RAIDS_KEY, _text);
    // What the scope now holds; the old text's room is reused by the next save.
    _savedText.swap(_text);
}

void GlobalRaidsSaving::WriteText(std::span<const ActiveRaidSavedData* const> records,
                                  std::string_view currentMissionRaid, std::string& out)
{
    out.clear();
    AppendListStart(out);
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        if (i > 0)
            out += ',';
        AppendRecord(*records[i], out);
    }
    AppendListEnd(out, currentMissionRaid);
}

std::size_t GlobalRaidsSaving::WriteRecord(const ActiveRaidSavedData& record, std::string& out)
{
    out.clear();
    AppendRecordHead(record, out);
    const std::size_t head = out.size();
    AppendRecordTail(record, out);
    return head;
}

void GlobalRaidsSaving::WriteRecordTail(const ActiveRaidSavedData& record, std::size_t head, std::string& out)
{
    out.resize(head);
    AppendRecordTail(record, out);
}

void GlobalRaidsSaving::KeepBackupOnce(const std::string& text, bool& kept)
{
    if (kept)
        return;
    kept = true;
    // Beside the saved text, in the scope, as the roster keeps its own.
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->GlobalScope();
    const std::string backup = Core::SaveLoad::CorruptedEntryBackup::FreeName(
        ACTIVE_RAIDS_KEY, [&](const std::string& name)
        { return scope.GetString(name, "a") != "a" || scope.GetString(name, "b") != "b"; });
    scope.SaveString(backup, text);
    engine::Log::Warning(WarningPrefix() + " as read was kept under '" + backup + "'");
}

std::string GlobalRaidsSaving::WarningPrefix()
{
    // Appended piece by piece: GCC 12 warns falsely of the same text built with operator+.
    std::string prefix = "Saved raids text \"";
    prefix += ACTIVE_RAIDS_KEY;
    prefix += '"';
    return prefix;
}

std::vector<ActiveRaidSavedData> GlobalRaidsSaving::LoadSavedData()
{
    std::vector<ActiveRaidSavedData> records;
    _textAsRead = _saveLoadSystem->GlobalScope().GetString(ACTIVE_RAIDS_KEY, "");
    _textAsReadKept = false;
    const std::string& text = _textAsRead;
    if (text.empty())
    {
        // Nothing saved reads as no raids, as the empty text does.
        WriteText({}, _currentMissionRaid, _savedText);
        return records;
    }
    _savedText = text;
    const std::string prefix = WarningPrefix();

    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
    {
        KeepTextAsRead();
        engine::Log::Warning(prefix + " is not a JSON object; no raids are loaded");
        return records;
    }

    // Fields missing from the text keep their values; a missing list is an empty one.
    if (const auto mission = root.find("_currentMissionRaid"); mission != root.end())
    {
        if (mission->is_string())
            _currentMissionRaid = mission->get<std::string>();
        else
        {
            KeepTextAsRead();
            engine::Log::Warning(prefix + ": \"_currentMissionRaid\" is not a text; no mission raid is loaded");
        }
    }

    const auto list = root.find("_activeRaidsSavedData");
    if (list == root.end())
        return records;
    if (!list->is_array())
    {
        KeepTextAsRead();
        engine::Log::Warning(prefix + ": \"_activeRaidsSavedData\" is not a list; no raids are loaded");
        return records;
    }

    int position = 0;
    for (const nlohmann::json& item : *list)
    {
        ActiveRaidSavedData record;
        const std::string problem = ReadRecord(item, record);
        if (problem.empty())
            records.push_back(std::move(record));
        else
        {
            KeepTextAsRead();
            const std::string key = record.RaidDataName.empty() ? "" : " ('" + record.RaidDataName + "')";
            engine::Log::Warning(prefix + ": record " + std::to_string(position) + key + " has a missing or bad " +
                                 problem + "; the record is dropped");
        }
        ++position;
    }
    return records;
}

ActiveRaidSavedData GlobalRaidsSaving::GenerateSaveData(std::string_view raidKey, bool hasPlayer,
                                                        std::vector<int> soldiers)
{
    ActiveRaidSavedData record;
    record.RaidDataName = raidKey;
    record.SoldiersInRaid = std::move(soldiers);
    record.HasPlayer = hasPlayer;
    return record;
}

} // namespace Quorvane::Combat::Raid
