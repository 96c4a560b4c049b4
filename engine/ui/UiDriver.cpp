/*
 * Simulates a finger by feeding touches to the input driver and running an engine frame after each
 * one. A path goes through Find to an object and through ScreenCenter to a screen position; Press,
 * MoveTo and Release then act on positions, and clicks and drags are built from these three.
 * Sending a touch throws when the input system has no driver.
 */
#include "engine/ui/UiDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <stdexcept>
#include <string>

namespace engine
{

UiDriver::UiDriver(Engine& engine, float frameTime) : _engine(engine), _frameTime(frameTime) {}

InputDriver& UiDriver::Input() const
{
    InputDriver* driver = _engine.Module<InputSystem>().Driver();
    if (!driver)
    {
        const std::string message = "The UI driver needs an InputSystem that reads from an InputDriver";
        Log::Error(message);
        throw std::logic_error(message);
    }
    return *driver;
}

void UiDriver::Step()
{
    _engine.Frame(_frameTime);
}

GameObject& UiDriver::Find(std::string_view path) const
{
    // "Canvas/Panel/Button" splits into the root "Canvas" and the rest "Panel/Button"; without a
    // slash the rest is empty and the root itself is the answer.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* scene : {_engine.Scenes().ActiveScene(), &_engine.Scenes().PersistentScene()})
    {
        if (!scene)
            continue;
        for (GameObject* root : scene->RootGameObjects())
        {
            if (root->Name() != rootName)
                continue;
            if (rest.empty())
                return *root;
            // A miss goes on to the next root, since several may share the name.
            if (Transform* t = root->GetTransform().Find(rest))
                return t->GetGameObject();
        }
    }
    const std::string message = "UI driver: no object at '" + std::string(path) + "'";
    Log::Error(message);
    throw std::invalid_argument(message);
}

Vector2 UiDriver::ScreenCenter(std::string_view path) const
{
    GameObject& go = Find(path);
    // Changes made since the last frame may have left rectangles out of date, so the layout is
    // brought up to date before they are read.
    if (UiSystem* ui = _engine.FindModule<UiSystem>())
        ui->UpdateLayout();
    const RectTransform* rt = go.GetComponent<RectTransform>();
    Vector3 centre = go.GetTransform().Position();
    if (rt)
    {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // The midpoint of two opposite corners, because the transform's position lies at the
        // pivot, which need not be the centre.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    const Canvas* canvas = go.GetComponentInParent<Canvas>();
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, centre);
}

void UiDriver::Press(Vector2 p, int fingerId)
{
    Input().TouchDown(fingerId, p);
    Step();
}

void UiDriver::MoveTo(Vector2 p, int fingerId)
{
    Input().TouchMove(fingerId, p);
    Step();
}

void UiDriver::Release(Vector2 p, int fingerId)
{
    Input().TouchUp(fingerId, p);
    Step();
}

void UiDriver::ClickAt(Vector2 p, int fingerId)
{
    Press(p, fingerId);
    Release(p, fingerId);
}

void UiDriver::Click(std::string_view path, int fingerId)
{
    ClickAt(ScreenCenter(path), fingerId);
}

void UiDriver::DragAt(Vector2 from, Vector2 delta, int steps, int fingerId)
{
    Press(from, fingerId);
    // At least one step, which also keeps the division below from being by zero. A delta of 100
    // over 5 steps moves to 20, 40, 60, 80 and 100, so the drag takes 7 frames with its press and
    // release.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i)
        MoveTo(from + delta * (static_cast<float>(i) / static_cast<float>(steps)), fingerId);
    Release(from + delta, fingerId);
}

void UiDriver::Drag(std::string_view path, Vector2 delta, int steps, int fingerId)
{
    DragAt(ScreenCenter(path), delta, steps, fingerId);
}

} // namespace engine
