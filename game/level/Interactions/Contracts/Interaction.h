#pragma once

#include "engine/core/Component.h"
#include "game/level/Interactions/Contracts/ActivationParameters.h"
#include "game/level/Interactions/Contracts/InteractionInfo.h"

#include <vector>

namespace Quorvane::Interactions
{

// A designer-placed command target. Ids are local to each kind of interaction; a kind ignores ids it does not
// define.
class Interaction : public engine::Component
{
public:
    // The kind's command table, built once.
    virtual const std::vector<InteractionInfo>& GetAllInteractions() const = 0;
    virtual void ActivateInteraction(int interactionId, ActivationParameters parameters) = 0;
};

} // namespace Quorvane::Interactions
