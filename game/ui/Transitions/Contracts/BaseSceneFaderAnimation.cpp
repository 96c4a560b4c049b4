/*
 * Runs a fade's callback inside a catch-all, so that an exception ends in the error log rather
 * than in the code that completed the fade.
 */
#include "game/ui/Transitions/Contracts/BaseSceneFaderAnimation.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Quorvane::UI::Transitions
{

void BaseSceneFaderAnimation::RunCallback(const Callback& callback, const engine::Object* context)
{
    if (!callback)
        return;
    try
    {
        callback();
    }
    catch (const std::exception& exception)
    {
        engine::Log::Error(std::string("Fade callback failed: ") + exception.what(), context);
    }
    catch (...)
    {
        // Reached by throws not derived from std::exception, such as an int, which have no what()
        // to log.
        engine::Log::Error("Fade callback failed with an exception of an unknown type", context);
    }
}

} // namespace Quorvane::UI::Transitions
