/*
 * Checks the two halves of the debug console: the log it keeps and the inspector that draws
 * component fields. The log tests write entries directly or through the engine's log sinks, then
 * compare the stored messages with the tag-free text and style runs meant for drawing. The
 * inspector test runs real ImGui frames without a window, looks at the amount of geometry
 * produced, and checks that drawing left the components' values alone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/ConsoleLog.h"
#include "engine/debug/FieldInspector.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace
{
using namespace engine;

TEST(ConsoleLog, KeepsTheLastEntriesAndCountsLevels)
{
    // The capacity is 3 and four entries are written, so "one" is dropped and "two" becomes the
    // oldest.
    ConsoleLog log(3);
    log.Write(LogLevel::Message, "one", nullptr);
    log.Write(LogLevel::Warning, "two", nullptr);
    log.Write(LogLevel::Error, "three", nullptr);
    log.Write(LogLevel::Error, "four", nullptr);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries().front().message, "two");
    // The counts cover the entries still held: "three" and "four" are errors, while the only plain
    // message has been dropped and no longer counts.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Count(LogLevel::Message), 0);
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

// The console draws a message's tags as its styles: the entry stays as logged, the drawn text has no tags.
TEST(ConsoleLog, DrawsTheTagsAsStylesAndKeepsTheEntryAsLogged)
{
    ConsoleLog log(2);
    log.Write(LogLevel::Message, "<color=green><b>Pexilo Initialized Successfully!</b></color>", nullptr);
    log.Write(LogLevel::Warning, "a < b, <wave>, <i>unclosed", nullptr);
    ASSERT_EQ(log.ShownEntries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "<color=green><b>Pexilo Initialized Successfully!</b></color>");
    const ConsoleLog::Shown& first = log.ShownEntries()[0];
    EXPECT_EQ(first.text, "Pexilo Initialized Successfully!");
    // Both tags enclose the same text, so their styles join in a single run instead of making one
    // run each.
    ASSERT_EQ(first.runs.size(), 1u);
    EXPECT_TRUE(first.runs[0].colored && first.runs[0].bold);
    EXPECT_EQ(first.runs[0].color, Color::Green());
    const ConsoleLog::Shown& second = log.ShownEntries()[1];
    // Only known tags are taken out. A lone < and the unknown <wave> stay as plain text, while the
    // <i> that is never closed is removed and styles the rest of the line.
    EXPECT_EQ(second.text, "a < b, <wave>, unclosed");
    // One plain run up to the <i>, then the italic "unclosed".
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_TRUE(second.runs[1].italic);

    // The oldest entry goes with its drawn text.
    log.Write(LogLevel::Error, "<color=red>third</color>", nullptr);
    ASSERT_EQ(log.ShownEntries().size(), 2u);
    // The former second entry is now at index 0. The references taken above are not read past the
    // third write, because it shifts the entries.
    EXPECT_EQ(log.ShownEntries()[0].text, "a < b, <wave>, unclosed");
    EXPECT_EQ(log.ShownEntries()[1].text, "third");
    log.Clear();
    EXPECT_TRUE(log.ShownEntries().empty());
}

TEST(ConsoleLog, NamesTheContextObject)
{
    engine::testing::TestEngine t;
    ConsoleLog log;
    t->AddLogSink(log);
    t->Scenes().RegisterScene("Empty", [](Scene&) {});
    t.LoadScene("Empty");
    GameObject& go = t->Scenes().ActiveScene()->CreateGameObject("Hero");
    Log::Warning("Stuck", &go);
    // The log is declared after the engine and so destroyed before it; it must be taken off the
    // engine's sinks while it still exists.
    t->RemoveLogSink(log);
    ASSERT_FALSE(log.Entries().empty());
    // The last entry is the one checked, so anything logged while the scene was loading does not
    // matter.
    EXPECT_EQ(log.Entries().back().contextName, "Hero");
}

// The inspector draws every kind of field a component may list, in a context with no window behind it.
TEST(FieldInspector, ShowsTheReflectedFieldsOfComponents)
{
    engine::testing::TestEngine t;
    t->AddModule<RenderSystem>();
    t->Scenes().RegisterScene("Empty", [](Scene&) {});
    t.LoadScene("Empty");
    GameObject& go = t->Scenes().ActiveScene()->CreateGameObject("Probe");
    Camera& camera = go.AddComponent<Camera>();
    ParticleSystem& particles = go.AddComponent<ParticleSystem>();
    Text& text = go.AddComponent<Text>();
    // A known value, compared after drawing to show that the text was not edited.
    text.SetText("label");

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings, so an earlier run cannot
    // change the layout.
    io.IniFilename = nullptr;
    // No platform backend fills in the display size here, and NewFrame needs one.
    io.DisplaySize = ImVec2(800, 600);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels builds the font atlas, which has to be ready before the first frame.
    // The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // A new window sizes itself on its first frame and shows from the second.
    for (int frame = 0; frame < 2; ++frame)
    {
        ImGui::NewFrame();
        ImGui::SetNextItemOpen(true, ImGuiCond_Always);
        ImGui::Begin("Inspector");
        FieldInspector inspector;
        camera.Reflect(inspector);
        particles.Reflect(inspector);
        text.Reflect(inspector);
        ImGui::End();
        ImGui::Render();
    }
    // A glyph is a quad of four vertices, so 100 vertices amount to 25 characters: the bound asks
    // for real field contents without fixing the layout. The draw data belongs to the context and
    // is read before that is destroyed.
    EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, 100);
    ImGui::DestroyContext();
    EXPECT_EQ(text.GetText(), "label") << "showing a field does not change it";
    // Nothing here sets the field of view, so 60 is what a new camera starts with.
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60.0f);
}

} // namespace
