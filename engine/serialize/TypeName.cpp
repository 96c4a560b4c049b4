/*
 * Demangles a typeid name through the C++ ABI, falling back to "?" for null and to the raw name
 * when demangling fails.
 */
#include "engine/serialize/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine
{

std::string ReadableTypeName(const char* typeidName)
{
    if (!typeidName)
        return "?";
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer must release it with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeidName, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeidName);
}

} // namespace engine
