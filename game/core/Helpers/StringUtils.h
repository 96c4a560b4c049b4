#pragma once

#include "game/core/Helpers/AddZeros.h"
#include "game/core/Helpers/TimeViewFormat.h"

#include <string>

namespace Quorvane::Helpers
{

// The game's two time texts: fields separated by colons ("01:02:05"), or each followed by its unit letter
// ("1h 2m 5s"). The forms that return a text use one shared builder (not reentrant); the forms that take the
// caller's builder append to it and allocate nothing beyond its growth.
class StringUtils
{
public:
    static std::string
    SecondsToFancyTimeWithDotsSeparator(int totalSecondsAmount,
                                        UI::Details::AddZeros addZeros = UI::Details::AddZeros::Auto,
                                        UI::Details::TimeViewFormat viewFormat = UI::Details::TimeViewFormat::Auto);
    static void
    SecondsToFancyTimeWithDotsSeparator(int totalSeconds, std::string& stringBuilder,
                                        UI::Details::AddZeros addZeros = UI::Details::AddZeros::Auto,
                                        UI::Details::TimeViewFormat viewFormat = UI::Details::TimeViewFormat::Auto);
    static std::string
    SecondsToFancyTimeWithTextSeparator(int totalSecondsAmount,
                                        UI::Details::AddZeros addZeros = UI::Details::AddZeros::Auto,
                                        UI::Details::TimeViewFormat viewFormat = UI::Details::TimeViewFormat::Auto);
    static void
    SecondsToFancyTimeWithTextSeparator(int totalSeconds, std::string& stringBuilder,
                                        UI::Details::AddZeros addZeros = UI::Details::AddZeros::Auto,
                                        UI::Details::TimeViewFormat viewFormat = UI::Details::TimeViewFormat::Auto);
};

} // namespace Quorvane::Helpers
