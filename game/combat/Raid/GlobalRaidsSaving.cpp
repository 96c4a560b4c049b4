#include "game/combat/Raid/GlobalRaidsSaving.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/core/Helpers/TimeUtilities.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/CorruptedEntryBackup.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <algorithm>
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

// The length of that start, where the first piece stands.
constexpr std::size_t ListStartLength = std::string_view("{\"_activeRaidsSavedData\":[").size();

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
    _spare.reserve(256);
    _removed.reserve(16);
    _listed.reserve(16);
    _looking.reserve(16);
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
    _now = Helpers::TimeUtilities::CurrentTimeLong();
    _onlyWhenChanged = onlyWhenChanged;
    _saveLoadSystem->GlobalScope().EditString(ACTIVE_RAIDS_KEY, [this](std::string& text) { return EditText(text); });
}

bool GlobalRaidsSaving::EditText(std::string& text)
{
    // The text is known only as this saver left it; anything else is written whole.
    const bool known = _textKnown && text.size() == _textLength;
    const bool timeChanged = !known || _now != _writtenTime;
    const std::size_t count = _activeRaids.size();
    // Raids started since stand last in the list, not yet in the text; those ended since were named by RaidRemoved.
    std::size_t started = 0;
    while (known && started < count && !_activeRaids[count - 1 - started]->StoredTextPlace().inText)
        ++started;
    const std::size_t inText = count - started;
    bool rebuild = !known || _currentMissionRaid != _writtenMission || _writtenCount < _removed.size() ||
                   inText != _writtenCount - _removed.size();
    // The pieces written again, cleared after the write (the flag of the rest stays clear). A new time is in every
    // piece; else only the raids started and those whose passed time may have moved are looked at.
    _rewritten.clear();
    _rewritten.reserve(count);
    if (timeChanged)
        rebuild = !RewriteAll(known, inText) || rebuild;
    else
        RewriteListed(started);
    bool changed = !_rewritten.empty();

    if (!rebuild)
    {
        // The piece of a raid ended goes with a comma beside it; the pieces after it move up.
        for (std::size_t r = 0; r < _removed.size(); ++r)
        {
            const auto [at, length] = _removed[r];
            const std::size_t from = text[at - 1] == ',' ? at - 1 : at;
            const std::size_t erased = length + (text[at + length] == ',' || from < at ? 1 : 0);
            text.erase(from, erased);
            for (std::size_t index = 0, after = CountPiecesAfter(from, inText); index < after; ++index)
                _activeRaids[index]->StoredTextPlace().at -= erased;
            for (std::size_t later = r + 1; later < _removed.size(); ++later)
                if (_removed[later].first > from)
                    _removed[later].first -= erased;
        }
        // Each piece goes where the old one stood, the oldest first; one of another length moves the pieces after
        // it, those of the raids started before it.
        for (const Rewritten& rewritten : _rewritten)
        {
            const ActiveRaidData::TextPlace& place = rewritten.raid->StoredTextPlace();
            if (!place.inText)
                continue;
            const std::string& piece = rewritten.raid->SavedText();
            const std::size_t at = TextAt(place);
            text.replace(at, rewritten.length, piece);
            if (piece.size() == rewritten.length)
                continue;
            for (std::size_t older = 0, after = CountPiecesAfter(at, inText); older < after; ++older)
            {
                std::size_t& moved = _activeRaids[older]->StoredTextPlace().at;
                moved = moved + piece.size() - rewritten.length;
            }
        }
        // The raids started go first, the newest first: every other piece moves down by them, which the start of
        // the places follows.
        if (started > 0)
        {
            std::string& pieces = _spare;
            pieces.clear();
            for (std::size_t index = count; index-- > inText;)
            {
                if (!pieces.empty())
                    pieces += ',';
                // For now, where it stands among the pieces put in.
                _activeRaids[index]->StoredTextPlace().at = pieces.size();
                pieces += _activeRaids[index]->SavedText();
            }
            if (inText > 0)
                pieces += ',';
            text.insert(ListStartLength, pieces);
            _placesBase += pieces.size();
            for (std::size_t index = inText; index < count; ++index)
            {
                ActiveRaidData::TextPlace& place = _activeRaids[index]->StoredTextPlace();
                SetTextAt(place, ListStartLength + place.at);
            }
        }
        changed = changed || !_removed.empty();
    }
    else
    {
        std::string& out = _spare;
        out.clear();
        AppendListStart(out);
        // The new places count from the new text's start.
        const std::size_t oldBase = _placesBase;
        _placesBase = 0;
        // A run of pieces unchanged and side by side in the old text, commas between, is copied in one piece.
        std::size_t runFrom = 0, runTo = 0, runOut = 0;
        bool run = false;
        const auto endRun = [&]
        {
            if (run)
                out.append(text, runFrom, runTo - runFrom);
            run = false;
        };
        for (auto it = _activeRaids.rbegin(); it != _activeRaids.rend(); ++it)
        {
            ActiveRaidData& raid = **it;
            ActiveRaidData::TextPlace& place = raid.StoredTextPlace();
            const std::size_t length = raid.SavedText().size();
            const bool first = it == _activeRaids.rbegin();
            const bool copied = place.inText && !place.rewritten;
            const std::size_t oldAt = place.at + oldBase;
            if (copied && run && oldAt == runTo + 1)
            {
                runTo = oldAt + length;
                SetTextAt(place, runOut + (oldAt - runFrom));
                continue;
            }
            endRun();
            if (!first)
                out += ',';
            if (copied)
            {
                run = true;
                runFrom = oldAt;
                runTo = oldAt + length;
                runOut = out.size();
                SetTextAt(place, runOut);
                continue;
            }
            SetTextAt(place, out.size());
            out += raid.SavedText();
        }
        endRun();
        AppendListEnd(out, _currentMissionRaid);
        if (known)
            changed = true;
        else if (text.empty())
        {
            // Nothing stored reads as no raids.
            WriteText({}, _currentMissionRaid, _noRaidsText);
            changed = out != _noRaidsText;
        }
        else
            changed = out != text;
        text.swap(out);
    }
    for (const Rewritten& rewritten : _rewritten)
        rewritten.raid->StoredTextPlace().rewritten = false;
    _rewritten.clear();
    _removed.clear();
    _textKnown = true;
    _textLength = text.size();
    _writtenCount = count;
    _writtenTime = _now;
    _writtenMission = _currentMissionRaid;
    return changed || !_onlyWhenChanged;
}

bool GlobalRaidsSaving::RewriteAll(bool known, std::size_t inText)
{
    // Every piece holds the time: each is written again, and what was listed is looked at here.
    _looking.swap(_listed);
    for (ActiveRaidData* raid : _looking)
        raid->StoredTextPlace().listed = false;
    _looking.clear();
    bool placed = true;
    for (std::size_t index = 0; index < _activeRaids.size(); ++index)
    {
        ActiveRaidData& raid = *_activeRaids[index];
        // A text not known holds none of the pieces where the saver thinks.
        if (!known)
            raid.StoredTextPlace().inText = false;
        placed = placed && (index >= inText || raid.StoredTextPlace().inText);
        Rewrite(raid);
    }
    return placed;
}

void GlobalRaidsSaving::RewriteListed(std::size_t started)
{
    // Rewriting a piece may list its raid again (a passed time whose halves a float can't hold): the list is looked
    // at from a copy.
    _looking.swap(_listed);
    for (ActiveRaidData* raid : _looking)
        raid->StoredTextPlace().listed = false;
    for (ActiveRaidData* raid : _looking)
    {
        if (raid->SavedTextStale(_now))
            Rewrite(*raid);
        else if (ActiveRaidData::TextPlace& place = raid->StoredTextPlace(); !place.listed)
        {
            // Its passed time has not reached the next whole second yet: looked at again next time.
            place.listed = true;
            _listed.push_back(raid);
        }
    }
    _looking.clear();
    // The oldest first, as the list has them: a piece that grew moves the ones after it in the text.
    std::sort(_rewritten.begin(), _rewritten.end(),
              [this](const Rewritten& a, const Rewritten& b)
              { return TextAt(a.raid->StoredTextPlace()) > TextAt(b.raid->StoredTextPlace()); });
    for (std::size_t index = _activeRaids.size() - started; index < _activeRaids.size(); ++index)
        if (!_activeRaids[index]->StoredTextPlace().rewritten)
            Rewrite(*_activeRaids[index]);
}

void GlobalRaidsSaving::Rewrite(ActiveRaidData& raid)
{
    const std::size_t length = raid.SavedText().size();
    raid.UpdateSavedText(_now);
    raid.StoredTextPlace().rewritten = true;
    _rewritten.push_back({&raid, length});
}

std::size_t GlobalRaidsSaving::CountPiecesAfter(std::size_t at, std::size_t inText) const
{
    // The places fall from the list's first raid to its last.
    const auto first = _activeRaids.begin();
    return static_cast<std::size_t>(std::partition_point(first, first + static_cast<std::ptrdiff_t>(inText),
                                                         [&](const std::unique_ptr<ActiveRaidData>& raid)
                                                         { return TextAt(raid->StoredTextPlace()) > at; }) -
                                    first);
}

void GlobalRaidsSaving::RaidRemoved(ActiveRaidData& raid)
{
    ActiveRaidData::TextPlace& place = raid.StoredTextPlace();
    if (place.inText)
        _removed.emplace_back(TextAt(place), raid.SavedText().size());
    if (place.listed)
    {
        place.listed = false;
        _listed.erase(std::find(_listed.begin(), _listed.end(), &raid));
    }
}

void GlobalRaidsSaving::PieceMayHaveChanged(ActiveRaidData& raid)
{
    ActiveRaidData::TextPlace& place = raid.StoredTextPlace();
    if (place.listed)
        return;
    place.listed = true;
    _listed.push_back(&raid);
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
    // The next write finds out what the scope holds and writes it whole.
    _textKnown = false;
    const std::string& text = _textAsRead;
    if (text.empty())
        return records;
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
