#pragma once

#include <array>
#include <string_view>

namespace engine
{
class Engine;
}

namespace Quorvane::App
{

inline constexpr std::string_view RenderSandboxSceneName = "RenderSandbox";
inline constexpr std::string_view WalkerSandboxSceneName = "WalkerSandbox";
// The scenes built in code, which --scene starts as it does those of project.json.
inline constexpr std::array<std::string_view, 2> CodeBuiltSceneNames{RenderSandboxSceneName, WalkerSandboxSceneName};

// A scene built in code to see the renderer and the UI at work: a lit ground with a few primitives, a sun, a
// camera from above, smoke, a line and a trail, a world-space label, and a screen canvas with a panel of text,
// a button, a radial fill and a map drawn by a second camera into a texture; and the walker sandbox, a character
// walking a loop with its locomotion animation while the camera rig follows it. Need the presentation modules.
void RegisterRenderSandbox(engine::Engine& engine);

} // namespace Quorvane::App
