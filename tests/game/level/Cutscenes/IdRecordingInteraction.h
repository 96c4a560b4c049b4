/*
 * Serves as the target of interaction commands: each activation appends its id to a public list in
 * call order, its parameters are ignored, and it offers no interactions of its own.
 */
#pragma once

#include "game/level/Interactions/Contracts/Interaction.h"

#include <vector>

namespace QuorvaneTests
{

// Writes down the ids of the commands it gets.
class IdRecordingInteraction final : public Quorvane::Interactions::Interaction
{
public:
    const std::vector<Quorvane::Interactions::InteractionInfo>& GetAllInteractions() const override { return _none; }
    void ActivateInteraction(int interactionId, Quorvane::Interactions::ActivationParameters) override
    {
        ids.push_back(interactionId);
    }
    std::vector<int> ids;

private:
    std::vector<Quorvane::Interactions::InteractionInfo> _none;
};

} // namespace QuorvaneTests
