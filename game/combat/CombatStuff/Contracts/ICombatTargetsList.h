#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Combat
{

class ICombatTarget;

// A list of combat targets kept by the component that owns it. A damage zone reads it through a Ref to that
// component at every tick, so the list's current content counts and a destroyed owner reads as an empty list.
class ICombatTargetsList
{
public:
    virtual ~ICombatTargetsList() = default;
    virtual const std::vector<engine::Ref<ICombatTarget>>& CombatTargets() const = 0;
};

} // namespace Quorvane::Combat
