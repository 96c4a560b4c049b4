#pragma once

#include "engine/core/Component.h"
#include "game/level/Interactions/Contracts/ActivationParameterData.h"

#include <vector>

namespace Quorvane::Interactions
{

// A designer-placed command target. Ids are local to each kind of interaction; a kind ignores ids it does not
// define.
class Interaction : public engine::Component
{
public:
    virtual void ActivateInteraction(int interactionId, const std::vector<ActivationParameterData>& parameters) = 0;
};

} // namespace Quorvane::Interactions
