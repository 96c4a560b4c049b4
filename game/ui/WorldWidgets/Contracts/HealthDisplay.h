#pragma once

#include "engine/core/Component.h"

namespace Quorvane::UI
{

// The health bar a UI part creates for a health pool and registers with it.
class HealthDisplay : public engine::Component
{
};

} // namespace Quorvane::UI
