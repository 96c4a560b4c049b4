/*
 * Compares texts letter by letter through a single case-blind test, shared by the true/false
 * reading and the substring search.
 */
#include "game/sdk/Pexilo/Remote/RemoteTextRules.h"

#include <algorithm>
#include <cctype>

namespace PexiloSpace
{

namespace
{
bool SameLetter(char a, char b)
{
    // std::tolower accepts only values an unsigned char can hold (or EOF), so a negative char must
    // be converted first.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // With both ends given, std::equal compares the lengths too: "tru" does not match "true".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}
} // namespace

std::optional<bool> ParseTrueOrFalse(std::string_view text)
{
    if (SameIgnoringCase(text, "true"))
        return true;
    if (SameIgnoringCase(text, "false"))
        return false;
    return std::nullopt;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

} // namespace PexiloSpace
