#include "game/core/Helpers/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quorvane::Helpers
{

std::string TypeNames::FullName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::SimpleName(const std::type_info& type)
{
    std::string full = FullName(type);
    // The last "::" outside template arguments starts the simple name.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

} // namespace Quorvane::Helpers
