/*
 * Drives toggles, toggle groups, sliders and scroll views through simulated pointer input and
 * direct setters, then checks their state, their events and the rectangles they control. Two
 * fixtures build a control and record its change events in a vector, so tests can compare both the
 * values and their order. Setup comes before the subscription, which keeps the recorded list empty
 * when a test starts. Pointer positions are screen pixels, with the canvas's middle at (400, 300).
 */
#include "UiFixture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <vector>

namespace uitest
{
namespace
{

class ToggleGroupTest : public UiFixture
{
protected:
    ToggleGroupTest()
    {
        Canvas& canvas = MakeCanvas("Canvas");
        group = &canvas.GetGameObject().AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i)
        {
            RectTransform& rt = Box("Card" + std::to_string(i), canvas, {-200.0f + 200.0f * i, 0.0f}, {150, 150});
            Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
            // A new toggle starts on, as the test without a group shows, so the other two are
            // turned off before they join the group.
            toggle.SetIsOnWithoutNotify(i == 0);
            toggle.SetGroup(group);
            // Packs state and index into one number: toggle 1 going on gives 11, toggle 0 going
            // off gives 0.
            toggle.onValueChanged.Subscribe([this, i](bool on) { changes.push_back((on ? 10 : 0) + i); });
            toggles.push_back(&toggle);
        }
        t.Step();
    }
    // The cards sit at -200, 0 and 200 from the canvas's middle at x 400, so their centres are at
    // 200, 400 and 600.
    Vector2 Centre(int i) const { return {200.0f + 200.0f * static_cast<float>(i), 300.0f}; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> changes; // 10 + index when on, index when off
};

TEST_F(ToggleGroupTest, ClickingAnotherToggleSwitchesTheOldOneOff)
{
    driver.ClickAt(Centre(1));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
    // The order counts: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<int>{0, 11}));
}

TEST_F(ToggleGroupTest, TheToggleThatIsOnStaysOnWithoutSwitchingOff)
{
    driver.ClickAt(Centre(0));
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(changes.empty()) << "no change, no event";
    // The group refuses a switch-off from code just as it refuses one from a click, and again
    // raises no event.
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleGroupTest, AllowingSwitchOffLetsTheLastOneGoOff)
{
    group->SetAllowSwitchOff(true);
    driver.ClickAt(Centre(0));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<int>{0}));
}

TEST_F(ToggleGroupTest, SettingTheSameValueOrWithoutNotifyRaisesNothing)
{
    toggles[0]->SetIsOn(true);
    // Switching on silently still makes the group turn toggle 0 off, and that side effect has to
    // be silent too.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggles[0]->IsOn()) << "the group still keeps one on";
    EXPECT_EQ(group->FirstActiveToggle(), toggles[2]);
}

TEST_F(UiFixture, AToggleWithoutAGroupFlipsAndShowsItsCheckMark)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Box("Sound", canvas, {0, 0}, {80, 80});
    Toggle& toggle = rt.GetGameObject().AddComponent<Toggle>();
    Image& check = *Box("Check", rt, {0, 0}, {40, 40}).GetGameObject().GetComponent<Image>();
    // The check mark lies over the point clicked below, so it is taken out of raycasts to leave
    // the pointer to the box.
    check.SetRaycastTarget(false);
    toggle.SetCheckGraphic(&check);
    int events = 0;
    toggle.onValueChanged.Subscribe([&events](bool) { ++events; });
    EXPECT_FLOAT_EQ(check.RendererColor().a, 1.0f);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FLOAT_EQ(check.RendererColor().a, 0.0f);
    EXPECT_EQ(events, 1);
}

class SliderTest : public UiFixture
{
protected:
    SliderTest()
    {
        Canvas& canvas = MakeCanvas("Canvas");
        RectTransform& rt = Box("Volume", canvas, {0, 0}, {400, 40});
        slider = &rt.GetGameObject().AddComponent<Slider>();
        RectTransform& area = Element("Fill Area", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Both anchors start at x 0, giving the fill no width; the slider then widens it by moving
        // the right anchor to the normalized value.
        fill = &Element("Fill", area, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        fill->GetGameObject().AddComponent<Image>().SetRaycastTarget(false);
        slider->SetFillRect(fill);
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(10.0f);
        // Subscribed after the range is set, so any value change caused by the new limits is not
        // recorded.
        slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
        t.Step();
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValuesAreClampedAndRaiseOnlyOnChange)
{
    slider->SetValue(4.0f);
    slider->SetValue(4.0f);
    slider->SetValue(25.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    // Setting 4 twice reports once, and 25 is reported as the clamped 10 rather than as the value
    // asked for.
    EXPECT_EQ(values, (std::vector<float>{4.0f, 10.0f}));
    slider->SetValueWithoutNotify(2.5f);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    // Suppressing the event does not suppress the visual: 2.5 out of 10 puts the fill's right
    // anchor at 0.25 without a frame in between.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
}

TEST_F(SliderTest, WholeNumbersRound)
{
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer)
{
    driver.Press({300.0f, 300.0f}); // a quarter along the 400 pixel track from 200
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
    driver.MoveTo({500.0f, 300.0f});
    // The track runs from x 200 to 600, so 500 is (500 - 200) / 400 = 0.75 of the way, or 7.5 on a
    // range of 10.
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
    driver.Release({500.0f, 300.0f});
    slider->SetInteractable(false);
    // This point is the start of the track and would set the value to 0 if the slider still
    // responded.
    driver.ClickAt({200.0f, 300.0f});
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3f);
}

TEST_F(UiFixture, AScrollViewMovesItsContentWithTheDragAndStaysInside)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& view = Box("Scroll", canvas, {0, 0}, {300, 200});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // Anchored and pivoted at the top, so an anchored y of 0 shows the start of the content and
    // scrolling down raises y.
    RectTransform& content = Element("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    content.GetGameObject().AddComponent<Image>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollMovementType::Clamped);
    // Without inertia the content stops where the drag ends, which lets the exact distance be
    // checked.
    scroll.SetInertia(false);
    t.Step();
    driver.DragAt({400.0f, 300.0f}, {30.0f, 150.0f}, 5);
    EXPECT_NEAR(content.AnchoredPosition().y, 150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.0f) << "not a horizontal scroll view";
    driver.DragAt({400.0f, 300.0f}, {0.0f, 900.0f}, 5);
    // The content is 600 high in a view of 200, so it can travel 400 at most. The normalized
    // position runs the other way: 0 at the bottom, 1 at the top.
    EXPECT_NEAR(content.AnchoredPosition().y, 400.0f, 1e-3f) << "clamped at the bottom of the content";
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);
    scroll.SetNormalizedPosition({0.0f, 1.0f});
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(UiFixture, AnElasticScrollViewSpringsBack)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& view = Box("Scroll", canvas, {0, 0}, {300, 200});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = Element("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
    content.GetGameObject().AddComponent<Image>();
    scroll.SetContent(&content);
    // Movement type and inertia are left at their defaults, so this test also depends on elastic
    // being the default.
    t.Step();
    driver.DragAt({400.0f, 300.0f}, {0.0f, -100.0f}, 5);
    EXPECT_LT(content.AnchoredPosition().y, 0.0f) << "pulled past the top";
    EXPECT_GT(content.AnchoredPosition().y, -100.0f) << "with resistance";
    t.StepSeconds(1.5);
    EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.5f);
}

} // namespace
} // namespace uitest
