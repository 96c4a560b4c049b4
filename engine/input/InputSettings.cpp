#include "engine/input/InputSettings.h"

namespace engine
{

namespace
{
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

} // namespace engine
