#pragma once

#include "game/level/Interactions/Contracts/Interaction.h"

#include <string>
#include <vector>

namespace Quorvane::Interactions
{

// Writes log lines for designers tracing their wiring: a text given with the command, or one of its own
// default texts, at message, warning or error level, with the interaction as context.
class MessageInteraction final : public Interaction
{
public:
    static constexpr int LOG_MESSAGE_ID = 1424;
    static constexpr int LOG_WARNING_ID = 1212;
    static constexpr int LOG_ERROR_ID = 1111;
    static constexpr int LOG_DEFAULT_MESSAGE_ID = 1;
    static constexpr int LOG_DEFAULT_WARNING_ID = 2;
    static constexpr int LOG_DEFAULT_ERROR_ID = 3;

    MessageInteraction();

    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    void ActivateInteraction(int interactionId, ActivationParameters parameters) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _defaultMessage;
    std::string _defaultWarningMessage;
    std::string _defaultErrorMessage;

    std::vector<InteractionInfo> _interactions;
};

} // namespace Quorvane::Interactions
