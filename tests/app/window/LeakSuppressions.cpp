// The windowed tests open real windows in their own process (see GlDriver.h).
#include "tests/support/GlDriver.h"

extern "C" const char* __lsan_default_suppressions();

extern "C" const char* __lsan_default_suppressions()
{
    return QuorvaneTests::GlDriverLeakSuppressions;
}
