/*
 * Reaches the unloading flag through the engine's modules: one lookup adds the module when it is
 * absent, the other only reads a const engine.
 */
#include "game/core/SceneChanger/SceneUnloadingState.h"

#include "engine/core/Engine.h"

namespace Quorvane::Core
{

SceneUnloadingState& SceneUnloadingState::Of(engine::Engine& engine)
{
    if (SceneUnloadingState* state = engine.FindModule<SceneUnloadingState>())
        return *state;
    return engine.AddModule<SceneUnloadingState>();
}

const SceneUnloadingState* SceneUnloadingState::Find(const engine::Engine& engine)
{
    return engine.FindModule<SceneUnloadingState>();
}

} // namespace Quorvane::Core
