#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Progression
{

// Something a progression step does when it becomes active or completes. A step constructs and initialises
// each action it lists once per listing, after its own set-up.
class ProgressionAction : public engine::Component
{
public:
    virtual void Construct() = 0;
    virtual void Initialize() = 0;
    virtual void InvokeAction() = 0;
};

} // namespace Quorvane::Progression
