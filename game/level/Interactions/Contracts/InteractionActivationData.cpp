/*
 * Runs designer-entered commands, singly through Activate or as a list that tolerates entries
 * without a target.
 */
#include "game/level/Interactions/Contracts/InteractionActivationData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::Interactions
{

void InteractionActivationData::Activate() const
{
    // Parameters converts to a view that points at this entry's own vector, so the entry has to
    // outlive the call.
    TargetInteraction->ActivateInteraction(InteractionID, Parameters);
}

void InteractionActivationData::ActivateMultipleSafe(const std::vector<InteractionActivationData>& interactions,
                                                     const engine::Component* sender)
{
    if (interactions.empty() || !sender || sender->IsDestroyed())
        return;
    for (const InteractionActivationData& interaction : interactions)
    {
        // Tested for each entry because Activate dereferences the target unchecked.
        if (interaction.TargetInteraction)
            interaction.Activate();
        else
            engine::Log::Error("Trying To Activate Null Interaction In " + sender->GetGameObject().Name(), sender);
    }
}

} // namespace Quorvane::Interactions
