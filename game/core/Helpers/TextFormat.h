#pragma once

#include <string>
#include <string_view>

namespace Quorvane::UI
{

// The designers' text formats ("{0}/{1}", "LEVEL {0}", "/{0}"): each placeholder replaced by its value, written
// into the caller's buffer, which a label refreshed often reuses.
class TextFormat
{
public:
    static void Format(std::string& buffer, std::string_view format, std::string_view first,
                       std::string_view second = {})
    {
        buffer.clear();
        for (std::size_t i = 0; i < format.size(); ++i)
        {
            if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
                (format[i + 1] == '0' || format[i + 1] == '1'))
            {
                buffer += format[i + 1] == '0' ? first : second;
                i += 2;
                continue;
            }
            buffer += format[i];
        }
    }
    static void Format(std::string& buffer, std::string_view format, int first)
    {
        Format(buffer, format, std::to_string(first));
    }
    static void Format(std::string& buffer, std::string_view format, int first, int second)
    {
        Format(buffer, format, std::to_string(first), std::to_string(second));
    }
};

} // namespace Quorvane::UI
