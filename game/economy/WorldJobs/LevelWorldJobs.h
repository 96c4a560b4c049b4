#pragma once

#include "engine/core/Component.h"

namespace Quorvane::WorldJobs
{

// The scene's registry of world jobs that workers take.
class LevelWorldJobs : public engine::Component
{
};

} // namespace Quorvane::WorldJobs
