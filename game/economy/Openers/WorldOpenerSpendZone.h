#pragma once

#include "engine/core/Component.h"

namespace Quorvane::WorldJobs::Openers
{

// Marks a spend zone that pays for an opener.
class WorldOpenerSpendZone final : public engine::Component
{
};

} // namespace Quorvane::WorldJobs::Openers
