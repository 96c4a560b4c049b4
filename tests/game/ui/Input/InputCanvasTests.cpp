// The joystick's canvas: it initialises its joystick, and content names it with its joystick.

#include "engine/core/ConfigurationError.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "game/characters/CharactersRegistration.h"
#include "game/characters/Player/FixedJoystick.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/UiRegistration.h"
#include "tests/game/characters/Player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{

using Quorvane::Characters::FixedJoystick;
using Quorvane::UI::InputCanvas;

namespace
{
// Checks the joystick's canvas on objects the fixture builds and on a scene read from JSON. In the
// scene the canvas names its joystick by id, and the joystick names its ring and knob the same
// way, so the references have to resolve for the last test to work. In both cases Initialize on
// the canvas passes on to the joystick, after which a press, a drag and a release can steer it.
constexpr const char* CanvasScene = R"({"objects": [
    {"name": "InputCanvas", "components": [
        {"type": "RectTransform"},
        {"type": "Canvas"},
        {"type": "GraphicRaycaster"},
        {"type": "InputCanvas", "fields": {"_joystick": {"ref": "joystick"}}}],
     "children": [
        {"name": "Joystick", "components": [
            {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [1, 0.5], "_sizeDelta": [0, 0]}},
            {"type": "Image"},
            {"type": "FixedJoystick", "id": "joystick", "fields": {
                "handleRange": 1, "deadZone": 0.1, "axisOptions": "Both",
                "background": {"ref": "ring"}, "handle": {"ref": "knob"}}}],
         "children": [
            {"name": "Background", "components": [
                {"type": "RectTransform", "id": "ring", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0],
                    "_anchoredPosition": [200, 150], "_sizeDelta": [200, 200]}},
                {"type": "Image"}],
             "children": [
                {"name": "Handle", "components": [
                    {"type": "RectTransform", "id": "knob", "fields": {"_sizeDelta": [80, 80],
                        "_anchoredPosition": [30, 0]}},
                    {"type": "Image"}]}]}]}]}]})";
} // namespace

// Adds nothing to the player fixture; it only gives these tests a suite name of their own.
class InputCanvasTest : public PlayerFixture
{
};

TEST_F(InputCanvasTest, InitializeInitialisesItsJoystick)
{
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>();
    // A negative dead zone makes the set-up visible: after Initialize() it reads 0.3, with the
    // sign dropped.
    SetField(joystick, "deadZone", -0.3f);
    EXPECT_EQ(&inputCanvas->Joystick(), &joystick);
    Layout();
    inputCanvas->Initialize();
    EXPECT_FLOAT_EQ(joystick.DeadZone(), 0.3f);
    // Initialising also puts the handle in the middle of its ring.
    EXPECT_EQ(handle->AnchoredPosition(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(InputCanvasTest, ACanvasWithoutAJoystickIsAConfigurationError)
{
    engine::GameObject& go = Scene().CreateGameObject("EmptyInputCanvas");
    // The joystick field is left unset on purpose; Initialize() must both throw and log the
    // object's name and the missing field.
    InputCanvas& canvas = go.AddComponent<InputCanvas>();
    EXPECT_THROW(canvas.Initialize(), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "InputCanvas 'EmptyInputCanvas' has no _joystick")) << t.DumpLogs();
}

TEST_F(InputCanvasTest, ContentNamesTheCanvasAndItsJoystickAndADragSteersIt)
{
    // The scene text names its components by type, so the engine, character and UI types must be
    // registered before it is loaded.
    engine::RegisterEngineTypes(t->Components());
    Quorvane::Characters::CharactersRegistration::RegisterComponents(t->Components());
    Quorvane::UI::UiRegistration::RegisterComponents(t->Components());
    engine::Scene& scene = t.LoadSceneFromJson(CanvasScene, "InputCanvasScene", "InputCanvasScene.json");
    engine::GameObject* canvasObject = scene.FindRoot("InputCanvas");
    ASSERT_NE(canvasObject, nullptr);
    InputCanvas* canvas = canvasObject->GetComponent<InputCanvas>();
    ASSERT_NE(canvas, nullptr);
    t.Step();
    canvas->Initialize();
    t.Step();

    // The canvas returns the joystick by a more general type; the cast holds because the scene
    // above puts a FixedJoystick there.
    auto& joystick = static_cast<FixedJoystick&>(canvas->Joystick());
    // 0.1 is the value written in the scene, so the field was read from the content.
    EXPECT_FLOAT_EQ(joystick.DeadZone(), 0.1f);
    // The ring is anchored to the lower left corner at (200, 150), so the press lands on its
    // centre. The move goes 80 up, and against half the ring's size of 200 that is 80 / 100 = 0.8
    // vertically and 0 horizontally, well outside the dead zone of 0.1.
    driver.Press({200.0f, 150.0f});
    driver.MoveTo({200.0f, 230.0f});
    EXPECT_NEAR(joystick.Vertical(), 0.8f, 1e-4f);
    EXPECT_NEAR(joystick.Horizontal(), 0.0f, 1e-4f);
    driver.Release({200.0f, 230.0f});
    // Letting go must bring the axis back to zero, or the steering would go on without a finger on
    // the stick.
    EXPECT_FLOAT_EQ(joystick.Vertical(), 0.0f);
}

} // namespace QuorvaneTests
