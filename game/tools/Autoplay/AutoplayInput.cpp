/*
 * Turns the wishes of an autoplay step into touch and mouse events on the engine's input driver.
 * Targets in the world or the UI are first converted to screen points. The hero, joystick and
 * camera are looked up anew on each call, so they follow scene changes. What lasts between calls
 * is the joystick finger with its last position and a mouse button still held, which BeginFrame
 * lifts and which is why it runs before the frame's actions. Queries answer null, false or a huge
 * distance when something is absent; a missing driver throws.
 */
#include "game/tools/Autoplay/AutoplayInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/platform/DevicePlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Quorvane::Tools::Autoplay
{

AutoplayInput::AutoplayInput(engine::Engine& engine) : _engine(engine) {}

engine::InputDriver& AutoplayInput::Driver() const
{
    engine::InputSystem* input = _engine.FindModule<engine::InputSystem>();
    engine::InputDriver* driver = input ? input->Driver() : nullptr;
    if (!driver)
    {
        const std::string message = "The autoplay needs the engine's input system and its driver";
        engine::Log::Error(message);
        throw std::logic_error(message);
    }
    return *driver;
}

Characters::Player* AutoplayInput::Hero() const
{
    Characters::IPlayerInput* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    return input ? input->MainPlayer() : nullptr;
}

// Counts as covered while the transition's object is active; without that service the answer is
// false.
bool AutoplayInput::ScreenCovered() const
{
    const Core::TransitionUI* transition = Core::ProjectServices::GetService<Core::TransitionUI>();
    return transition && transition->GetGameObject().ActiveInHierarchy();
}

Characters::Joystick* AutoplayInput::HeroJoystick() const
{
    Characters::IPlayerInput* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
    UI::InputCanvas* canvas = input ? input->InputCanvas() : nullptr;
    return canvas ? &canvas->Joystick() : nullptr;
}

float AutoplayInput::HeroDistanceTo(const engine::Vector3& point) const
{
    const Characters::Player* hero = Hero();
    // The largest float keeps a condition such as "closer than 2" false while there is no hero.
    if (!hero)
        return std::numeric_limits<float>::max();
    const engine::Vector3 position = hero->GetTransform().Position();
    // Height is left out: from (0, 5, 0) to (3, 0, 4) the distance is 5.
    return engine::Vec::Magnitude(engine::Vector3{point.x - position.x, 0.0f, point.z - position.z});
}

bool AutoplayInput::SteerHeroToward(const engine::Vector3& point)
{
    const Characters::Player* hero = Hero();
    const Characters::Joystick* joystick = HeroJoystick();
    const engine::RectTransform* ring = joystick ? joystick->Background() : nullptr;
    if (!hero || !ring)
        return false;
    const engine::Vector2 centre = ScreenCentre(*ring);
    // The first call only puts the finger down in the middle of the ring; the drag starts with the
    // next one. Steering therefore needs repeated calls, which also follow the hero as it moves.
    if (!_joystickDown)
    {
        Driver().TouchDown(JoystickFinger, centre);
        _joystickDown = true;
        _lastFingerPosition = centre;
        return true;
    }

    // The player input turns the stick by the camera's yaw; the stick is turned back by it here.
    const engine::Vector3 position = hero->GetTransform().Position();
    const engine::Vector3 toPoint{point.x - position.x, 0.0f, point.z - position.z};
    float yaw = 0.0f;
    if (auto* camera = Core::LevelServices::GetServiceOrDefault<CameraStuff::IMainCameraProvider>())
        yaw = camera->EulerAngles().y;
    // Taking the yaw out gives the direction as the camera sees it: with the camera looking along
    // +X, a point in +X becomes (0, 0, 1), the stick pushed straight up. Normalizing makes the
    // drag equally long for near and far points.
    const engine::Vector3 onStick = engine::Vec::Normalized(engine::Quat::AngleAxis(-yaw, engine::Vec3::Up) * toPoint);
    engine::Vector3 corners[4];
    ring->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so half their difference in x is the radius: 100
    // and 300 give 100.
    const float radius = 0.5f * (corners[2].x - corners[0].x);
    const engine::Vector2 finger = centre + engine::Vector2{onStick.x, onStick.z} * (radius * DragReach);
    // An unchanged position sends no event. The stored one is also where ReleaseJoystick lifts the
    // finger.
    if (finger != _lastFingerPosition)
    {
        Driver().TouchMove(JoystickFinger, finger);
        _lastFingerPosition = finger;
    }
    return true;
}

void AutoplayInput::ReleaseJoystick()
{
    // Nothing is sent when no finger is down, so the director can call this after every step,
    // whether it steered or not.
    if (!_joystickDown)
        return;
    _joystickDown = false;
    Driver().TouchUp(JoystickFinger, _lastFingerPosition);
}

void AutoplayInput::Press(const engine::RectTransform& element)
{
    const engine::Vector2 centre = ScreenCentre(element);
    engine::InputDriver& driver = Driver();
    // The input system shows the finger down for a frame before it lifts.
    driver.TouchDown(PressFinger, centre);
    driver.TouchUp(PressFinger, centre);
}

bool AutoplayInput::Press(std::string_view path)
{
    engine::GameObject* found = Find(path);
    const engine::RectTransform* element = found ? found->GetComponent<engine::RectTransform>() : nullptr;
    // Find also returns inactive objects, so the activity is tested here. True means that the
    // touch was sent, not that anything reacted to it.
    if (!element || !found->ActiveInHierarchy())
        return false;
    Press(*element);
    return true;
}

bool AutoplayInput::Press(const engine::Button* button)
{
    // Stricter than the press by path, which does not ask whether a button is interactable. A null
    // button is simply not pressed, so the result of a failed lookup can be passed in.
    if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->IsInteractable())
        return false;
    const auto* element = button->GetGameObject().GetComponent<engine::RectTransform>();
    if (!element)
        return false;
    Press(*element);
    return true;
}

bool AutoplayInput::ScreenPointOf(const engine::Vector3& point, engine::Vector2& screen) const
{
    auto* provider = Core::LevelServices::GetServiceOrDefault<CameraStuff::IMainCameraProvider>();
    if (!provider)
        return false;
    const engine::Camera& camera = provider->MainCamera();
    const engine::Vector3 viewport = camera.WorldToViewportPoint(point);
    // A point behind the camera can still project into the 0 to 1 range, hence the test of z.
    // Points off the screen are refused as well, such as a viewport y of 1.2; `screen` is then
    // left untouched.
    if (!(viewport.z > 0.0f) || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f)
        return false;
    const engine::Vector3 pixels = camera.ViewportToScreenPoint(viewport);
    screen = engine::Vector2{pixels.x, pixels.y};
    return true;
}

bool AutoplayInput::TapWorldPoint(const engine::Vector3& point)
{
    engine::Vector2 screen{0.0f};
    if (!ScreenPointOf(point, screen))
        return false;
    engine::InputDriver& driver = Driver();
    if (TapsWithTheMouse())
    {
        // A press and a release in one frame would both land in the frame the press is read; the button is
        // lifted in the next one (BeginFrame).
        if (_mouseUpPending)
            driver.MouseUp(0);
        // The pointer is moved first, so that the press falls on the new point and not where the
        // last tap left it.
        driver.MouseMove(screen);
        driver.MouseDown(0);
        // Tells BeginFrame to lift the button; a second tap before that lifts it above, so each
        // press has its own release.
        _mouseUpPending = true;
        return true;
    }
    driver.TouchDown(PressFinger, screen);
    driver.TouchUp(PressFinger, screen);
    return true;
}

bool AutoplayInput::TapsWithTheMouse() const
{
    const engine::InputSystem* input = _engine.FindModule<engine::InputSystem>();
    // Taps go by mouse only off mobile and with a mouse present; otherwise TapWorldPoint uses a
    // finger.
    return !engine::DevicePlatform::IsMobile() && input && input->MousePresent();
}

void AutoplayInput::BeginFrame()
{
    if (!_mouseUpPending)
        return;
    _mouseUpPending = false;
    Driver().MouseUp(0);
}

std::span<engine::GameObject* const> AutoplayInput::ActiveRoots() const
{
    const engine::Scene* scene = _engine.Scenes().ActiveScene();
    if (!scene)
        return {};
    return scene->RootGameObjects();
}

engine::GameObject* AutoplayInput::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "Menu/Panel/Play" gives the root "Menu" and the rest "Panel/Play". Without a slash the whole
    // path is the root's name and the rest is empty, so the root itself is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // The active scene comes first and so wins when both scenes hold the path.
    for (engine::Scene* scene : {_engine.Scenes().ActiveScene(), &_engine.Scenes().PersistentScene()})
    {
        if (!scene)
            continue;
        for (engine::GameObject* root : scene->RootGameObjects())
        {
            if (root->Name() != rootName)
                continue;
            if (rest.empty())
                return root;
            // Several roots may share a name: when this one lacks the child, the search goes on
            // with the next.
            if (engine::Transform* child = root->GetTransform().Find(rest))
                return &child->GetGameObject();
        }
    }
    return nullptr;
}

engine::Vector2 AutoplayInput::ScreenCentre(const engine::RectTransform& element)
{
    engine::Vector3 corners[4];
    element.GetWorldCorners(corners);
    // The midpoint of two opposite corners is the centre wherever the element's pivot lies and
    // however it is turned.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const engine::Canvas* canvas = element.GetGameObject().GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre);
}

} // namespace Quorvane::Tools::Autoplay
