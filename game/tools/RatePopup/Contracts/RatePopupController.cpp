/*
 * Both methods reach the same counter through the current engine's Requests part, so a count is
 * read from whichever engine is current at the time of the call.
 */
#include "game/tools/RatePopup/Contracts/RatePopupController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Zendric::Features::RatePopup
{

namespace
{
struct Requests
{
    int count = 0;
};
} // namespace

void RatePopupController::ShowRatePopup()
{
    ++engine::Engine::Current().Part<Requests>().count;
    engine::Log::Message("RatePopup: rate request recorded");
}

int RatePopupController::RequestsCount()
{
    return engine::Engine::Current().Part<Requests>().count;
}

} // namespace Zendric::Features::RatePopup
