#pragma once

#include "engine/core/Component.h"

namespace Quorvane::UI
{

// The scene canvas of windows that follow world objects (a craft bench's order window, for one).
class FloatingWindowsCanvas : public engine::Component
{
};

} // namespace Quorvane::UI
