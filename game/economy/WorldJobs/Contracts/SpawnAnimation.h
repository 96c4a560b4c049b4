#pragma once

#include "engine/core/Component.h"

namespace Quorvane::WorldJobs::SpawnAnimations
{

// How something an opener opens appears in the world when its look is previewed or chosen.
class SpawnAnimation : public engine::Component
{
public:
    virtual void Show() = 0;
};

} // namespace Quorvane::WorldJobs::SpawnAnimations
