#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Interactions/Contracts/ActivationParameterData.h"
#include "game/level/Interactions/Contracts/Interaction.h"

#include <vector>

namespace Quorvane::Interactions
{

// One designer-entered command: which interaction runs which command, with which arguments.
struct InteractionActivationData
{
    engine::Ref<Interaction> TargetInteraction;
    int InteractionID = 0;
    std::vector<ActivationParameterData> Parameters;

    // Runs the command; the target must be there.
    void Activate() const;

    // Runs every entry in order for `sender`, the component that owns the list. An entry without a target is
    // logged and skipped; nothing runs when the list is empty or the sender is gone. A target's exception ends
    // the walk and reaches the caller.
    static void ActivateMultipleSafe(const std::vector<InteractionActivationData>& interactions,
                                     const engine::Component* sender);

    void Reflect(engine::FieldVisitor& visitor)
    {
        visitor("TargetInteraction", TargetInteraction);
        visitor("InteractionID", InteractionID);
        visitor("Parameters", Parameters);
    }
};

} // namespace Quorvane::Interactions
