#pragma once

#include "engine/core/Component.h"
#include "game/economy/Openers/Contracts/IVisualOpenable.h"

namespace Quorvane
{

// The component base of everything an opener opens. Initialize is the target's one-time set-up, called by its
// opener before any variant is activated.
class OpenTarget : public engine::Component, public WorldJobs::Openers::IVisualOpenable
{
public:
    virtual void Initialize() = 0;
};

} // namespace Quorvane
