/*
 * Loads a small canvas from JSON and checks how an outline frame takes over the rectangle of
 * another UI element. Start builds the scene and looks up the outline and its target but leaves
 * Initialize to the tests, so that the failure cases can watch it throw. Attaching is checked with
 * the new parent, drawing order and smaller size it brings, the bare copy without them. The
 * looked-up pointers belong to the loaded scene, so they hold until that scene is unloaded or
 * Start runs again.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/level/Tutorial/RectTransformOutline.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace Quorvane::Tutorial::UI::Tests
{

using engine::LogLevel;

// A panel with three buttons and, elsewhere on the canvas, a frame with its displayer.
class RectTransformOutlineTest : public QuorvaneTests::ContentFixture
{
protected:
    // The argument is JSON text for the outline's remaining fields. The scene text already ends in
    // a comma before it, so it must hold at least one field; a test gets a frame without one
    // reference by naming only the other.
    void Start(const std::string& outlineFields =
                   R"("_rectTransform": {"ref": "frameRect"}, "_displayer": {"ref": "frameDisplayer"})")
    {
        // Target has a rotation, a scale, separate anchors, a corner pivot and an offset, so that
        // a property left uncopied can be told from a copied one.
        t.LoadSceneFromJson(R"({"objects": [
          {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"name": "Panel", "components": [{"type": "RectTransform", "fields": {"_sizeDelta": [600, 400]}}],
             "children": [
              {"name": "First", "components": [{"type": "RectTransform"}]},
              {"name": "Target", "transform": {"rotation": [0, 0, 15], "scale": [1.5, 1.5, 1]},
               "components": [{"type": "RectTransform", "id": "target", "fields": {
                 "_anchorMin": [0.2, 0.3], "_anchorMax": [0.4, 0.6], "_pivot": [0, 1],
                 "_anchoredPosition": [12, -7], "_sizeDelta": [180, 90]}}]},
              {"name": "Last", "components": [{"type": "RectTransform"}]}]},
            {"name": "Frame", "components": [
              {"type": "RectTransform", "id": "frameRect"},
              {"type": "Image", "id": "frameImage"},
              {"type": "SimpleDisplayer", "id": "frameDisplayer", "fields": {"_content": {"ref": "frameRect"}}},
              {"type": "RectTransformOutline", "fields": {"_outline": {"ref": "frameImage"}, )" +
                                outlineFields + R"(}}]}]}]})",
                            "Test", "Test.json");
        canvas = t->Scenes().ActiveScene()->FindRoot("Canvas");
        outline = canvas->GetTransform().Find("Frame")->GetGameObject().GetComponent<RectTransformOutline>();
        target = canvas->GetTransform().Find("Panel/Target")->GetGameObject().GetComponent<engine::RectTransform>();
    }

    engine::GameObject* canvas = nullptr;
    RectTransformOutline* outline = nullptr;
    engine::RectTransform* target = nullptr;
};

TEST_F(RectTransformOutlineTest, AttachToTakesTheTargetsPlaceAndLayoutWithTheSizeOffset)
{
    Start();
    outline->Initialize();
    ASSERT_NE(outline->Displayer(), nullptr);
    EXPECT_NE(outline->Outline(), nullptr);
    outline->AttachTo(*target);

    auto& frame = *outline->GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Transform& panel = *target->GetTransform().Parent();
    EXPECT_EQ(frame.GetTransform().Parent(), &panel);
    // Panel starts as First 0, Target 1, Last 2. The frame goes in at 1, which pushes Target to 2
    // and Last to 3.
    EXPECT_EQ(frame.GetTransform().GetSiblingIndex(), 1) << "in the target's place, so drawn just under it";
    EXPECT_EQ(target->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(frame.AnchorMin(), target->AnchorMin());
    EXPECT_EQ(frame.AnchorMax(), target->AnchorMax());
    EXPECT_EQ(frame.Pivot(), target->Pivot());
    EXPECT_EQ(frame.AnchoredPosition(), target->AnchoredPosition());
    EXPECT_EQ(frame.GetTransform().LocalRotation(), target->GetTransform().LocalRotation());
    EXPECT_EQ(frame.GetTransform().LocalScale(), target->GetTransform().LocalScale());
    // 180 by 90 less 20 on each axis gives 160 by 70. With equal anchors this makes the frame 20
    // units smaller than the target whatever the panel's size.
    EXPECT_EQ(frame.SizeDelta(), (engine::Vector2{160.0f, 70.0f})) << "20 units less each way";
}

TEST_F(RectTransformOutlineTest, CopyAloneLeavesTheParentAndTheSizeAlone)
{
    Start();
    auto& frame = *outline->GetGameObject().GetComponent<engine::RectTransform>();
    // The copy is static and works on two rectangles alone, so the outline needs no Initialize
    // here.
    RectTransformOutline::CopyAndApplyRectTransformData(frame, *target);
    EXPECT_EQ(frame.GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_EQ(frame.SizeDelta(), target->SizeDelta());
    EXPECT_EQ(frame.Pivot(), target->Pivot());
}

TEST_F(RectTransformOutlineTest, AFrameWithoutItsRectangleOrDisplayerNamesTheField)
{
    struct Case
    {
        std::string fields;
        const char* error;
    };
    for (const Case& c :
         {Case{R"("_displayer": {"ref": "frameDisplayer"})", "RectTransformOutline 'Frame' has no _rectTransform"},
          Case{R"("_rectTransform": {"ref": "frameRect"})", "RectTransformOutline 'Frame' has no _displayer"}})
    {
        SCOPED_TRACE(c.error);
        // The passes share one engine and its log, so the log is emptied for HasLog to see this
        // pass's error alone.
        t.Logs().Clear();
        Start(c.fields);
        EXPECT_THROW(outline->Initialize(), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, c.error)) << t.DumpLogs();
        // The scene goes before the next pass loads its own canvas, whose outline lacks the other
        // field.
        t->Scenes().UnloadAll();
    }
}

} // namespace Quorvane::Tutorial::UI::Tests
