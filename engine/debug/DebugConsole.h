#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/debug/ConsoleLog.h"
#include "engine/render/IRenderBackend.h"

#include <SDL.h>
#include <array>

struct ImVec4;

namespace engine
{

class Engine;
class SdlWindow;
class SdlInputSource;
class RenderSystem;
class GameObject;
class Transform;

// The developers' console, drawn with Dear ImGui over the game in windowed runs and toggled with the
// backquote key: the log with level filters, frame times, and the object tree of the loaded scenes with each
// component's designer-set fields. While it is open it takes the pointer and keys it is used with.
class DebugConsole final : public EngineModule, public IRenderOverlay
{
public:
    DebugConsole(Engine& engine, SdlWindow& window, SdlInputSource& input, RenderSystem& render);
    ~DebugConsole() override;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;
    void DrawOverlay() override;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    const ConsoleLog& Log() const { return _log; }

private:
    bool OnEvent(const SDL_Event& event);
    void DrawLog();
    void DrawLogLine(const ConsoleLog::Shown& line, const ImVec4& levelColour);
    void DrawStats();
    void DrawScene();
    void DrawNode(Transform& t);
    void DrawInspector(GameObject& go);

    Engine& _engine;
    SdlInputSource& _input;
    RenderSystem& _render;
    ConsoleLog _log;
    bool _visible = false;
    bool _showMessages = true, _showWarnings = true, _showErrors = true;
    std::array<float, 240> _frameTimes{};
    std::size_t _frameIndex = 0;
    Ref<GameObject> _selected;
    bool _sinkAdded = false;
};

} // namespace engine
