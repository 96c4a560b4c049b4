#pragma once

#include "engine/core/EngineModule.h"

namespace engine
{
class Engine;
}

namespace Quorvane::Core
{

// The running game's "old scene is being torn down" flag (see GlobalGameData::IsUnloadingScene). The engine
// owns it, so the flag lives and dies with one run and a fresh engine starts with it clear.
class SceneUnloadingState final : public engine::EngineModule
{
public:
    bool IsUnloading() const { return _unloading; }
    void SetUnloading(bool unloading) { _unloading = unloading; }

    // The engine's state, added to it on first use.
    static SceneUnloadingState& Of(engine::Engine& engine);
    // The engine's state, or null while nobody has set it (the flag then reads clear).
    static const SceneUnloadingState* Find(const engine::Engine& engine);

private:
    bool _unloading = false;
};

} // namespace Quorvane::Core
