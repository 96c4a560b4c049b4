/*
 * Draws a window over the game with the log, frame times and an editable scene tree, shown and
 * hidden by the backquote key. The constructor hooks the console into input, rendering and
 * logging, and OnShutdown undoes those three. While the window is visible, events go to ImGui
 * first, and DrawOverlay then builds and renders one complete ImGui frame. Log entries and frame
 * times are gathered even while it is hidden. The tree and the inspector share one selection.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/FieldInspector.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlWindow.h"
#include "engine/serialize/ComponentRegistry.h"

#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <typeindex>

namespace engine
{

DebugConsole::DebugConsole(Engine& engine, SdlWindow& window, SdlInputSource& input, RenderSystem& render)
    : _engine(engine), _input(input), _render(render)
{
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the console keeps no files of its own
    ImGui::StyleColorsDark();
    // Both backends attach to the current ImGui context, so it has to be created before them.
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // The hook holds `this`, so it must be cleared before the console is destroyed; OnShutdown
    // does that.
    _input.SetRawEventHook([this](const SDL_Event& e) { return OnEvent(e); });
    _render.AddOverlay(*this);
    _engine.AddLogSink(_log);
    _sinkAdded = true;
}

// Unhooks first, so that no event or draw reaches ImGui during teardown. The backends then go in
// reverse order of their start, and the context last, because their state hangs from it.
DebugConsole::~DebugConsole()
{
    OnShutdown();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugConsole::OnShutdown()
{
    // Makes a second call harmless: after an earlier shutdown the destructor comes here again and
    // touches none of the referenced systems.
    if (!_sinkAdded)
        return;
    _sinkAdded = false;
    _input.SetRawEventHook({});
    _render.RemoveOverlay(*this);
    _engine.RemoveLogSink(_log);
}

bool DebugConsole::OnEvent(const SDL_Event& e)
{
    // Key repeats are ignored, so holding the key down toggles the window once instead of
    // flickering it.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKQUOTE && e.key.repeat == 0)
    {
        _visible = !_visible;
        return true;
    }
    if (!_visible)
        return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    // ImGui works these flags out when it starts a frame, so they answer from the last frame
    // drawn, not from the event just passed in.
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type)
    {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
    }
}

void DebugConsole::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::FrameBegin)
        return;
    // The index names the next slot to overwrite, which is the oldest sample once the buffer has
    // gone round. A delta of 0.016 is stored as 16 ms.
    _frameTimes[_frameIndex] = Time::UnscaledDeltaTime() * 1000.0f;
    _frameIndex = (_frameIndex + 1) % _frameTimes.size();
}

void DebugConsole::DrawOverlay()
{
    // Leaves before any ImGui frame is started, so that NewFrame and Render stay paired.
    if (!_visible)
        return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // Applied only on the window's first appearance, so moving or resizing it lasts for the run;
    // with no ini file, the next run starts from these values again.
    ImGui::SetNextWindowSize(ImVec2(640, 480), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos(ImVec2(20, 20), ImGuiCond_FirstUseEver);
    // Passing the flag gives the window a close button that clears it. End must follow whatever
    // Begin returns, while tab bars and tab items are ended only when their begin returned true.
    if (ImGui::Begin("Console (`)", &_visible))
    {
        if (ImGui::BeginTabBar("tabs"))
        {
            if (ImGui::BeginTabItem("Log"))
            {
                DrawLog();
                ImGui::EndTabItem();
            }
            if (ImGui::BeginTabItem("Frame"))
            {
                DrawStats();
                ImGui::EndTabItem();
            }
            if (ImGui::BeginTabItem("Scene"))
            {
                DrawScene();
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugConsole::DrawLog()
{
    ImGui::Checkbox("Messages", &_showMessages);
    ImGui::SameLine();
    ImGui::Checkbox("Warnings", &_showWarnings);
    ImGui::SameLine();
    ImGui::Checkbox("Errors", &_showErrors);
    ImGui::SameLine();
    if (ImGui::Button("Clear"))
        _log.Clear();
    ImGui::Separator();
    ImGui::BeginChild("entries");
    // Clear runs before this loop, so the two lists read by the same index still match.
    for (std::size_t i = 0; i < _log.Entries().size(); ++i)
    {
        const LogEntry& e = _log.Entries()[i];
        if ((e.level == LogLevel::Message && !_showMessages) || (e.level == LogLevel::Warning && !_showWarnings) ||
            (e.level == LogLevel::Error && !_showErrors))
            continue;
        const ImVec4 colour = e.level == LogLevel::Error     ? ImVec4(1.0f, 0.4f, 0.4f, 1.0f)
                              : e.level == LogLevel::Warning ? ImVec4(1.0f, 0.85f, 0.3f, 1.0f)
                                                             : ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
        DrawLogLine(_log.ShownEntries()[i], colour);
        if (!e.contextName.empty())
        {
            ImGui::SameLine(0.0f, 0.0f);
            ImGui::TextColored(colour, " [%s]", e.contextName.c_str());
        }
    }
    // Follows new entries only when the view is already at the bottom, so a user who has scrolled
    // up is left in place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

// Each run of one style in its colour (the level's where its tags set none); bold drawn twice a pixel apart,
// as the console's one font has no bold face. Italic and sizes are not drawn.
void DebugConsole::DrawLogLine(const ConsoleLog::Shown& line, const ImVec4& levelColour)
{
    if (line.runs.empty())
    {
        // Still submits an item, so that a context name placed with SameLine joins this line and
        // not the previous entry's.
        ImGui::TextUnformatted("");
        return;
    }
    for (std::size_t r = 0; r < line.runs.size(); ++r)
    {
        const RichText::Run& run = line.runs[r];
        if (r > 0)
            ImGui::SameLine(0.0f, 0.0f);
        const ImVec4 colour =
            run.colored ? ImVec4(run.color.r, run.color.g, run.color.b, run.color.a * levelColour.w) : levelColour;
        // The run's offsets count into the text without tags. Drawing by pointer range needs no
        // copy, and a '%' in a message is not read as a format.
        const char* begin = line.text.data() + run.begin;
        const char* end = begin + run.length;
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        ImGui::TextUnformatted(begin, end);
        ImGui::PopStyleColor();
        if (run.bold)
        {
            // The rectangle is that of the text just submitted. The second copy goes straight to
            // the draw list, which leaves the layout alone, so the next run is not pushed along.
            const ImVec2 at = ImGui::GetItemRectMin();
            ImGui::GetWindowDrawList()->AddText(ImVec2(at.x + 1.0f, at.y), ImGui::GetColorU32(colour), begin, end);
        }
    }
}

void DebugConsole::DrawStats()
{
    float sum = 0.0f, worst = 0.0f;
    for (float t : _frameTimes)
    {
        sum += t;
        worst = std::max(worst, t);
    }
    const float average = sum / static_cast<float>(_frameTimes.size());
    // An average of 20 ms reads as 50 fps; an average of zero shows 0 instead of dividing by it.
    ImGui::Text("Frame %.2f ms (%.0f fps), worst %.2f ms", average, average > 0.0f ? 1000.0f / average : 0.0f, worst);
    // Passing the ring index as the offset starts the graph at the oldest sample. The scale
    // reaches at least 33.3 ms, so small jitter stays small, while a 50 ms spike raises the top to
    // 50.
    ImGui::PlotLines("##times", _frameTimes.data(), static_cast<int>(_frameTimes.size()), static_cast<int>(_frameIndex),
                     nullptr, 0.0f, std::max(worst, 33.3f), ImVec2(-1, 120));
    ImGui::Text("Renderers %d, draws %d, frame %lld", _render.RendererCount(), _render.LastItemCount(),
                static_cast<long long>(Time::FrameCount()));
}

void DebugConsole::DrawNode(Transform& t)
{
    GameObject& go = t.GetGameObject();
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (t.Children().empty())
        flags |= ImGuiTreeNodeFlags_Leaf;
    if (_selected.Get() == &go)
        flags |= ImGuiTreeNodeFlags_Selected;
    if (!go.ActiveInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The object's address is the node's id, so objects with the same name open and close
    // separately.
    const bool open = ImGui::TreeNodeEx(&go, flags, "%s", go.Name().c_str());
    if (!go.ActiveInHierarchy())
        ImGui::PopStyleColor();
    // Asks about the last item submitted, so it has to come before the children are drawn.
    if (ImGui::IsItemClicked())
        _selected.Reset(&go);
    // An open node has pushed its id, and so does a leaf, which counts as open; each needs its
    // TreePop.
    if (open)
    {
        for (std::size_t i = 0; i < t.Children().size(); ++i)
            DrawNode(*t.Children()[i]);
        ImGui::TreePop();
    }
}

void DebugConsole::DrawInspector(GameObject& go)
{
    bool active = go.ActiveSelf();
    if (ImGui::Checkbox("Active", &active))
        go.SetActive(active);
    ImGui::SameLine();
    ImGui::Text("%s  (layer %d, tag %s)", go.Name().c_str(), go.Layer(), go.Tag().c_str());
    Transform& t = go.GetTransform();
    Vector3 p = t.LocalPosition(), e = t.LocalEulerAngles(), s = t.LocalScale();
    // The widget edits three floats from the address of x, so it relies on x, y and z lying
    // together in that order. Setters run only on an edit, so merely showing an object does not
    // mark its transform changed.
    if (ImGui::DragFloat3("Position", &p.x, 0.05f))
        t.SetLocalPosition(p);
    if (ImGui::DragFloat3("Rotation", &e.x, 0.5f))
        t.SetLocalEulerAngles(e);
    if (ImGui::DragFloat3("Scale", &s.x, 0.01f))
        t.SetLocalScale(s);
    ComponentRegistry& registry = _engine.Components();
    FieldInspector inspector;
    for (std::size_t i = 1; i < go.Components().size(); ++i)
    {
        Component& c = *go.Components()[i];
        // typeid on the reference gives the component's concrete type; an unregistered one falls
        // back to the implementation's own type name.
        std::string_view registered = registry.NameOf(std::type_index(typeid(c)));
        const std::string title = registered.empty() ? std::string(typeid(c).name()) : std::string(registered);
        // Scopes widget ids by index, so that the "Enabled" boxes of different components, even
        // two of one type, do not clash.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
        {
            bool enabled = c.Enabled();
            if (ImGui::Checkbox("Enabled", &enabled))
                c.SetEnabled(enabled);
            c.Reflect(inspector);
        }
        ImGui::PopID();
    }
}

void DebugConsole::DrawScene()
{
    SceneManager& scenes = _engine.Scenes();
    // The tree takes 40% of the width, 400 of 1000 pixels for example, and the inspector's zero
    // size fills what remains.
    ImGui::BeginChild("tree", ImVec2(ImGui::GetContentRegionAvail().x * 0.4f, 0), true);
    for (Scene* scene : {scenes.ActiveScene(), &scenes.PersistentScene()})
    {
        if (!scene)
            continue;
        if (ImGui::TreeNodeEx(scene, ImGuiTreeNodeFlags_DefaultOpen, "%s",
                              scene->Name().empty() ? "(scene)" : scene->Name().c_str()))
        {
            for (std::size_t i = 0; i < scene->RootGameObjects().size(); ++i)
                DrawNode(scene->RootGameObjects()[i]->GetTransform());
            ImGui::TreePop();
        }
    }
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("inspector", ImVec2(0, 0), true);
    // Read after the tree is drawn, so a click there shows in the inspector in the same frame.
    if (GameObject* go = _selected.Get())
        DrawInspector(*go);
    else
        ImGui::TextDisabled("Select an object");
    ImGui::EndChild();
}

} // namespace engine
