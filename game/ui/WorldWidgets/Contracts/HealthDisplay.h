#pragma once

#include "engine/core/Component.h"

namespace Quorvane::UI
{

// The health bar a UI part creates for a health pool and registers with it. So far it only counts the hides it
// is asked for; the bar itself comes with the world widgets.
class HealthDisplay : public engine::Component
{
public:
    // An animated hide of the bar.
    void Hide() { ++_hideRequestsCount; }
    int HideRequestsCount() const { return _hideRequestsCount; }
    // The same at once.
    void HideImmediate() { ++_immediateHideRequestsCount; }
    int ImmediateHideRequestsCount() const { return _immediateHideRequestsCount; }

private:
    int _hideRequestsCount = 0;
    int _immediateHideRequestsCount = 0;
};

} // namespace Quorvane::UI
