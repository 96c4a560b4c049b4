// The windowed tests open real windows in their own process: the software GL driver, LLVM, X and D-Bus keep memory
// for the process's life that SDL can't hand back, which the leak check is told.
extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLX_mesa.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libglapi.so\n"
           "leak:libX11.so\n"
           "leak:libdbus-1.so\n";
}
