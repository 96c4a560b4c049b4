#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Combat::PlayerSquad
{

class SquadMemberData;

// The saved roster's text: {"AllSquadMembers":[member,...],"PlayerData":member} without whitespace, a member
// being {"_name":..,"_optionalUniqueKey":..,"_uniqueID":..,"_level":..,"_data":..,"_head":..,"_gainedXP":..,
// "_health":..}; PlayerData is always the member of empty texts and zeros. Written by hand so that the bytes
// are exactly that, read with nlohmann-json.
class SquadSavingText
{
public:
    // Replaces `out` with the text of the roster (its capacity is kept for the next write).
    static void Write(std::span<const std::shared_ptr<SquadMemberData>> members, std::string& out);

    // One thing the reader had to mend; member is -1 for the text as a whole.
    struct Repair
    {
        int member = -1;
        std::string field;
        std::string problem;
    };
    // The members of a saved text, in saved order, with what is valid of each: an empty or list-less text gives
    // no member and no repair; a text that is not JSON, not an object or whose list is not an array gives no
    // member and one repair; a member that is not an object is left out, and a missing field or one of the
    // wrong type (an integer outside int included) takes its default, each with a repair.
    static std::vector<std::shared_ptr<SquadMemberData>> Read(std::string_view text, std::vector<Repair>& repairs);
};

} // namespace Quorvane::Combat::PlayerSquad
