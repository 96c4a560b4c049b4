#pragma once

#include <dlfcn.h>
#include <fstream>
#include <string>

namespace QuorvaneTests
{

// What the software GL driver, LLVM, X and D-Bus keep for the process's life, which SDL can't hand back: a test
// program that opens windows in its own process returns this from its one __lsan_default_suppressions.
inline constexpr const char* GlDriverLeakSuppressions = "leak:libGLX_mesa.so\n"
                                                        "leak:libEGL_mesa.so\n"
                                                        "leak:_dri.so\n"
                                                        "leak:libgallium\n"
                                                        "leak:libLLVM\n"
                                                        "leak:swrast_dri.so\n"
                                                        "leak:libglapi.so\n"
                                                        "leak:libX11.so\n"
                                                        "leak:libdbus-1.so\n";

// The GL driver's libraries stay mapped to the process's end, so that the leak check can name them for what they
// keep rather than report an unknown module.
inline void KeepGlDriverLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        for (const char* part : {"mesa", "gallium", "dri", "LLVM", "glapi", "libGLX", "libEGL"})
            if (path.find(part) != std::string::npos && path.find(".so") != std::string::npos)
            {
                dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                break;
            }
    }
}

} // namespace QuorvaneTests
