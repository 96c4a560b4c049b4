/*
 * Writes a number of seconds as text in days, hours, minutes and seconds. Split breaks the total
 * into four fields and picks the first one to show; the appending forms write from there down to
 * the seconds, and differ in separator and in when they pad. The forms that return a string run
 * the appending form on one static builder and return a copy, so two threads must not call them at
 * once.
 */
#include "game/core/Helpers/StringUtils.h"

#include <charconv>

namespace Quorvane::Helpers
{

namespace
{
std::string& SharedBuilder()
{
    static std::string builder = []
    {
        std::string s;
        s.reserve(64);
        return s;
    }();
    return builder;
}

struct TimeFields
{
    int values[4]; // days, hours, minutes, seconds
    int first;     // index of the first field shown
};

TimeFields Split(int totalSeconds, UI::Details::TimeViewFormat format)
{
    TimeFields f{};
    // Days are not wrapped, while the other fields wrap at 24, 60 and 60: 93784 seconds gives 1,
    // 2, 3 and 4.
    f.values[0] = totalSeconds / 86400;
    f.values[1] = totalSeconds / 3600 % 24;
    f.values[2] = totalSeconds / 60 % 60;
    f.values[3] = totalSeconds % 60;
    // The format sets the least that is shown and never hides a larger field: 3725 seconds with
    // MM_SS has 1 hour, so it still starts at the hours.
    if (f.values[0] > 0 || format == UI::Details::TimeViewFormat::DD_HH_MM_SS)
        f.first = 0;
    else if (f.values[1] > 0 || format == UI::Details::TimeViewFormat::HH_MM_SS)
        f.first = 1;
    else if (f.values[2] > 0 || format == UI::Details::TimeViewFormat::MM_SS)
        f.first = 2;
    else
        f.first = 3;
    return f;
}

void AppendField(std::string& out, int value, bool pad)
{
    if (pad && value < 10)
        out += '0';
    // Room for any 32-bit int with its sign, so the conversion can't run out of space.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}
} // namespace

void StringUtils::SecondsToFancyTimeWithDotsSeparator(int totalSeconds, std::string& stringBuilder,
                                                      UI::Details::AddZeros addZeros,
                                                      UI::Details::TimeViewFormat viewFormat)
{
    const TimeFields f = Split(totalSeconds, viewFormat);
    // Auto pads in this form: 65 seconds gives "01:05", and "1:5" with ForceRemove.
    const bool pad = addZeros != UI::Details::AddZeros::ForceRemove;
    for (int i = f.first; i < 4; ++i)
    {
        AppendField(stringBuilder, f.values[i], pad);
        if (i < 3)
            stringBuilder += ':';
    }
}

void StringUtils::SecondsToFancyTimeWithTextSeparator(int totalSeconds, std::string& stringBuilder,
                                                      UI::Details::AddZeros addZeros,
                                                      UI::Details::TimeViewFormat viewFormat)
{
    static constexpr char Units[] = {'d', 'h', 'm', 's'};
    const TimeFields f = Split(totalSeconds, viewFormat);
    // Auto does not pad here, unlike the colon form: 65 seconds gives "1m 5s", and "01m 05s" with
    // ForceAdd.
    const bool pad = addZeros == UI::Details::AddZeros::ForceAdd;
    for (int i = f.first; i < 4; ++i)
    {
        AppendField(stringBuilder, f.values[i], pad);
        stringBuilder += Units[i];
        if (i < 3)
            stringBuilder += ' ';
    }
}

std::string StringUtils::SecondsToFancyTimeWithDotsSeparator(int totalSecondsAmount, UI::Details::AddZeros addZeros,
                                                             UI::Details::TimeViewFormat viewFormat)
{
    std::string& builder = SharedBuilder();
    // The appending form keeps what is already there, so the previous call's text has to go first.
    builder.clear();
    SecondsToFancyTimeWithDotsSeparator(totalSecondsAmount, builder, addZeros, viewFormat);
    return builder;
}

std::string StringUtils::SecondsToFancyTimeWithTextSeparator(int totalSecondsAmount, UI::Details::AddZeros addZeros,
                                                             UI::Details::TimeViewFormat viewFormat)
{
    std::string& builder = SharedBuilder();
    builder.clear();
    SecondsToFancyTimeWithTextSeparator(totalSecondsAmount, builder, addZeros, viewFormat);
    return builder;
}

} // namespace Quorvane::Helpers
