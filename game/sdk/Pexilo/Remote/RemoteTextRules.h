#pragma once

#include <optional>
#include <string_view>

namespace PexiloSpace
{

// How the remote document's texts are compared: ASCII letters without case, as the server writes them.

// "true" or "false" in any letter case; none for any other text (blank or empty included).
std::optional<bool> ParseTrueOrFalse(std::string_view text);

// Whether `part` stands in `text`, letters without case; an empty part stands in every text.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

} // namespace PexiloSpace
