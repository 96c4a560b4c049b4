/*
 * Builds the list of named axes that InputSystem steps each frame, either from built-in defaults
 * or from the project's settings. Entries that share a name stay separate here; they are combined
 * when the axis is read.
 */
#include "engine/input/InputSettings.h"

#include "engine/core/Log.h"

namespace engine
{

namespace
{
// With sensitivity and gravity at 3 per second, the axis takes a third of a second to go from 0 to
// 1, and as long to fall back.
InputAxis KeyAxis(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive)
{
    InputAxis a;
    a.name = std::move(name);
    a.negativeButton = negative;
    a.positiveButton = positive;
    a.altNegativeButton = altNegative;
    a.altPositiveButton = altPositive;
    a.gravity = 3.0f;
    a.deadZone = 0.001f;
    a.sensitivity = 3.0f;
    a.snap = true;
    return a;
}

InputAxis StickAxis(std::string name, int axis)
{
    InputAxis a;
    a.name = std::move(name);
    a.type = InputAxisType::JoystickAxis;
    a.axis = axis;
    // Stick values under the dead zone read as 0 and the rest are not rescaled: 0.1 gives 0, while
    // 0.25 stays 0.25.
    a.deadZone = 0.19f;
    a.sensitivity = 1.0f;
    return a;
}
} // namespace

InputSettings InputSettings::Defaults()
{
    InputSettings s;
    s.axes.push_back(KeyAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D));
    s.axes.push_back(KeyAxis("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W));
    s.axes.push_back(StickAxis("Horizontal", 0));
    s.axes.push_back(StickAxis("Vertical", 1));
    return s;
}

InputSettings InputSettings::FromProject(const ProjectSettings& project)
{
    auto key = [](const InputAxisSettings& axis, const std::string& name)
    {
        KeyCode code = KeyCode::None;
        // An empty name means no key was chosen, so it is left unbound without a warning.
        if (!name.empty() && !TryParseKeyCode(name, code))
            Log::Warning("Input axis '" + axis.name + "' names the unknown key '" + name + "'; it stays unbound");
        return code;
    };
    InputSettings s;
    for (const InputAxisSettings& from : project.InputAxes())
    {
        InputAxis a;
        a.name = from.name;
        a.negativeButton = key(from, from.negativeButton);
        a.positiveButton = key(from, from.positiveButton);
        a.altNegativeButton = key(from, from.altNegativeButton);
        a.altPositiveButton = key(from, from.altPositiveButton);
        a.gravity = from.gravity;
        a.deadZone = from.deadZone;
        a.sensitivity = from.sensitivity;
        a.snap = from.snap;
        a.invert = from.invert;
        a.type = from.type;
        a.axis = from.axis;
        s.axes.push_back(std::move(a));
    }
    return s;
}

} // namespace engine
