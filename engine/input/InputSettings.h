#pragma once

#include "engine/input/KeyCode.h"
#include "engine/serialize/ProjectSettings.h"

#include <string>
#include <vector>

namespace engine
{

// InputAxisType (from the project settings): KeyOrMouseButton axes are driven by their positive and negative
// keys, smoothed by sensitivity and gravity; JoystickAxis reads a gamepad stick axis (0 left X, 1 left Y with up
// positive, 3 right X, 4 right Y); MouseMovement axes read nothing here.

// One named axis of the project's input settings. Several entries may share a name (keys and a stick):
// the axis then reads the entry with the largest magnitude.
struct InputAxis
{
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 0.0f;     // units per second back toward 0 while no key is held
    float deadZone = 0.001f;  // magnitudes below read as 0
    float sensitivity = 1.0f; // units per second toward the held direction (keys); scale (sticks)
    bool snap = false;        // pressing the opposite direction jumps to 0 first
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    int axis = 0; // stick axis for JoystickAxis
};

// The input part of the project settings; the content loader fills it from project.json.
struct InputSettings
{
    std::vector<InputAxis> axes;

    // "Horizontal" (A/D and the left/right arrows) and "Vertical" (S/W and the down/up arrows), each also from
    // the gamepad's left stick.
    static InputSettings Defaults();
    // The mounted project's axes; a key name that is no key is left unbound with a warning.
    static InputSettings FromProject(const ProjectSettings& project);
};

} // namespace engine
