/*
 * Builds the error for a parameter whose object has the wrong type, logs it and throws it.
 */
#include "game/level/Interactions/Contracts/ActivationParameterData.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Helpers/TypeNames.h"
#include "game/level/Interactions/Contracts/ParameterCastError.h"

namespace Quorvane::Interactions
{

void ActivationParameterData::ThrowCastError(const engine::Object& object, const std::type_info& expected,
                                             const engine::Component* reader, int index)
{
    std::string message = "Trying To Get Parameter Of Wrong Type.";
    // Index and sender appear only when a reader is given, so the -1 of the overload without a
    // reader never reaches the text.
    if (reader)
        message += " Index " + std::to_string(index) + ", Sender " + reader->GetGameObject().Name() + ",";
    // typeid on the reference yields the object's actual class, not engine::Object.
    message += " Expected " + Helpers::TypeNames::SimpleName(expected) + ", Got " +
               Helpers::TypeNames::SimpleName(typeid(object)) + " '" + object.Name() + "'!";
    engine::Log::Error(message, reader);
    throw ParameterCastError(message);
}

} // namespace Quorvane::Interactions
