/*
 * Turns a squad roster into JSON text and back. Write assembles the text by hand through
 * AppendMember; Read parses it with nlohmann-json and rebuilds the members through ReadText and
 * ReadInt. The two directions are tied together by the field names alone, so a name changed in one
 * must change in the other. A damaged field does not stop the reading: the helpers return a
 * default and append a Repair to the caller's list, which Read does not clear first.
 */
#include "game/combat/Squad/SquadSavingText.h"

#include "game/combat/Squad/SquadMemberData.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace Quorvane::Combat::PlayerSquad
{

namespace
{

using Core::SaveLoad::StoredDictionaryJson;

// The quotes and commas around the field names are part of the literals, so a new field needs its
// own leading comma. Numbers go in bare, texts through AppendString.
void AppendMember(std::string& out, const SquadMemberData& member)
{
    out += "{\"_name\":";
    StoredDictionaryJson::AppendString(out, member.Name());
    out += ",\"_optionalUniqueKey\":";
    StoredDictionaryJson::AppendString(out, member.OptionalUniqueKey());
    out += ",\"_uniqueID\":";
    out += std::to_string(member.UniqueID());
    out += ",\"_level\":";
    out += std::to_string(member.Level());
    out += ",\"_data\":";
    StoredDictionaryJson::AppendString(out, member.DataName());
    out += ",\"_head\":";
    StoredDictionaryJson::AppendString(out, member.HeadName());
    out += ",\"_gainedXP\":";
    out += std::to_string(member.GainedXP());
    out += ",\"_health\":";
    out += std::to_string(member.Health());
    out += '}';
}

const char* TypeName(const nlohmann::json& value)
{
    return value.type_name();
}

// An absent field and one of another type, null included, both give the empty text; the repair is
// what tells them from a stored "", which comes back without one.
std::string ReadText(const nlohmann::json& object, const char* field, int index,
                     std::vector<SquadSavingText::Repair>& repairs)
{
    const auto found = object.find(field);
    if (found == object.end())
    {
        repairs.push_back({index, field, "is missing; it is now \"\""});
        return {};
    }
    if (!found->is_string())
    {
        repairs.push_back({index, field, std::string("is ") + TypeName(*found) + ", not a text; it is now \"\""});
        return {};
    }
    return found->get<std::string>();
}

int ReadInt(const nlohmann::json& object, const char* field, int index, std::vector<SquadSavingText::Repair>& repairs)
{
    const auto found = object.find(field);
    if (found == object.end())
    {
        repairs.push_back({index, field, "is missing; it is now 0"});
        return 0;
    }
    // Unsigned is tested first because nlohmann-json parses a non-negative integer as unsigned and
    // is_number_integer is true for it as well. Read as int64, 18446744073709551615 would become
    // -1 and pass the range check; here it exceeds 2147483647 and gives 0 with a repair.
    if (found->is_number_unsigned())
    {
        const auto value = found->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(INT_MAX))
            return static_cast<int>(value);
        repairs.push_back({index, field, "is " + found->dump() + ", out of range for an int; it is now 0"});
        return 0;
    }
    // From parsed text this branch gets the negative integers: -5 is returned as it is,
    // -2147483649 is below INT_MIN and gives 0.
    if (found->is_number_integer())
    {
        const auto value = found->get<std::int64_t>();
        if (value >= INT_MIN && value <= INT_MAX)
            return static_cast<int>(value);
        repairs.push_back({index, field, "is " + found->dump() + ", out of range for an int; it is now 0"});
        return 0;
    }
    // Fractions end here, even 3.0, which the parser keeps as a float, and so do texts such as
    // "7".
    repairs.push_back({index, field, "is " + found->dump() + ", not an integer; it is now 0"});
    return 0;
}

} // namespace

void SquadSavingText::Write(std::span<const std::shared_ptr<SquadMemberData>> members, std::string& out)
{
    out.clear();
    out += "{\"AllSquadMembers\":[";
    bool first = true;
    for (const auto& member : members)
    {
        if (!member)
            continue;
        // A flag rather than the position decides on the comma because null members are skipped:
        // null, A, B gives [A,B], with no comma before A.
        if (!first)
            out += ',';
        first = false;
        AppendMember(out, *member);
    }
    out += "],\"PlayerData\":";
    // Read does not look at PlayerData; it is written to keep the text's fixed form.
    AppendMember(out, SquadMemberData{});
    out += '}';
}

std::vector<std::shared_ptr<SquadMemberData>> SquadSavingText::Read(std::string_view text, std::vector<Repair>& repairs)
{
    std::vector<std::shared_ptr<SquadMemberData>> members;
    // Empty text is not valid JSON, so without this return it would be reported as a repair.
    if (text.empty())
        return members;
    // The false argument turns parse exceptions off; bad JSON comes back as a discarded value
    // instead.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded())
    {
        repairs.push_back({-1, "", "is not JSON; the roster starts empty"});
        return members;
    }
    if (!root.is_object())
    {
        repairs.push_back({-1, "", std::string("is ") + TypeName(root) + ", not an object; the roster starts empty"});
        return members;
    }
    const auto list = root.find("AllSquadMembers");
    if (list == root.end())
        return members;
    if (!list->is_array())
    {
        repairs.push_back(
            {-1, "AllSquadMembers", std::string("is ") + TypeName(*list) + ", not an array; the roster starts empty"});
        return members;
    }
    int index = 0;
    for (const nlohmann::json& item : *list)
    {
        // Counts places in the saved array, left-out items included: in [5,{..}] the object's
        // repairs carry 1 although it becomes member 0 of the result.
        const int at = index++;
        if (!item.is_object())
        {
            repairs.push_back({at, "", std::string("is ") + TypeName(item) + ", not an object; it is left out"});
            continue;
        }
        // The fields are read into locals first because C++ does not fix the order in which
        // arguments are evaluated; this way the repairs follow the field order.
        std::string name = ReadText(item, "_name", at, repairs);
        std::string key = ReadText(item, "_optionalUniqueKey", at, repairs);
        const int uniqueID = ReadInt(item, "_uniqueID", at, repairs);
        const int level = ReadInt(item, "_level", at, repairs);
        std::string data = ReadText(item, "_data", at, repairs);
        std::string head = ReadText(item, "_head", at, repairs);
        const int gainedXP = ReadInt(item, "_gainedXP", at, repairs);
        const int health = ReadInt(item, "_health", at, repairs);
        members.push_back(std::make_shared<SquadMemberData>(std::move(name), std::move(key), uniqueID, level,
                                                            std::move(data), std::move(head), gainedXP, health));
    }
    return members;
}

} // namespace Quorvane::Combat::PlayerSquad
