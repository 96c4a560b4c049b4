#include "game/sdk/Pexilo/Attribution/PexiloAttribution.h"

#include "engine/core/Engine.h"

namespace PexiloSpace
{

namespace
{
struct AttributionState
{
    int initCalls = 0;
};

AttributionState& State()
{
    return engine::Engine::Current().Part<AttributionState>();
}
} // namespace

void PexiloAttribution::Init()
{
    ++State().initCalls;
}

int PexiloAttribution::InitCalls()
{
    return State().initCalls;
}

} // namespace PexiloSpace
