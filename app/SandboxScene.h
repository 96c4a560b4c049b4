#pragma once

#include <string_view>

namespace engine
{
class Engine;
}

namespace Quorvane::App
{

inline constexpr std::string_view SandboxSceneName = "Sandbox";

// A small scene built in code: a spinning object and a mover, enough to run the frame loop.
void RegisterSandbox(engine::Engine& engine);

} // namespace Quorvane::App
