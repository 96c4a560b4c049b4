/*
 * Maps each command id to a log level and a text source. The LOG_DEFAULT ids use the reflected
 * default texts, while the others take the text from the command's first parameter. The
 * interaction passes itself along with each line as its context.
 */
#include "game/level/Interactions/MessageInteraction.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Interactions
{

MessageInteraction::MessageInteraction()
    : _interactions{
          InteractionInfo("Log Message", LOG_MESSAGE_ID, {ParameterData{"Message", "string"}}),
          InteractionInfo("Log Warning", LOG_WARNING_ID, {ParameterData{"Warning Message", "string"}}),
          InteractionInfo("Log Error", LOG_ERROR_ID, {ParameterData{"Error Message", "string"}}),
          InteractionInfo("Log Default Message", LOG_DEFAULT_MESSAGE_ID),
          InteractionInfo("Log Default Warning", LOG_DEFAULT_WARNING_ID),
          InteractionInfo("Log Default Error", LOG_DEFAULT_ERROR_ID),
      }
{
}

void MessageInteraction::ActivateInteraction(int interactionId, ActivationParameters parameters)
{
    switch (interactionId)
    {
    // Parameters are read only in the cases that use them, so the default commands need none.
    case LOG_MESSAGE_ID: engine::Log::Message(parameters.GetParameter(0, this).StringValue, this); break;
    case LOG_WARNING_ID: engine::Log::Warning(parameters.GetParameter(0, this).StringValue, this); break;
    case LOG_ERROR_ID: engine::Log::Error(parameters.GetParameter(0, this).StringValue, this); break;
    case LOG_DEFAULT_MESSAGE_ID: engine::Log::Message(_defaultMessage, this); break;
    case LOG_DEFAULT_WARNING_ID: engine::Log::Warning(_defaultWarningMessage, this); break;
    case LOG_DEFAULT_ERROR_ID: engine::Log::Error(_defaultErrorMessage, this); break;
    default: break;
    }
}

// The base class's fields are visited first. The command table is left out because the constructor
// builds it for each instance.
void MessageInteraction::Reflect(engine::FieldVisitor& visitor)
{
    Interaction::Reflect(visitor);
    visitor("_defaultMessage", _defaultMessage);
    visitor("_defaultWarningMessage", _defaultWarningMessage);
    visitor("_defaultErrorMessage", _defaultErrorMessage);
}

} // namespace Quorvane::Interactions
