#pragma once

#include <cstddef>
#include <string_view>

namespace engine
{

// Well-formed UTF-8 as RFC 3629 has it: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8
{
public:
    // Length of the well-formed sequence that starts at `at` (1 to 4), or 0 when the bytes there are not one.
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // True when the whole text is well-formed.
    static bool IsValid(std::string_view text);
};

} // namespace engine
