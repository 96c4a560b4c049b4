#pragma once

#include "engine/math/Vector.h"
#include "game/tools/Autoplay/AutoplayStep.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Button;
}

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Tools::Autoplay
{

class AutoplayInput;

// The kinds of step the autoplays are made of. The input must outlive the steps (the director keeps both).
class AutoplaySteps
{
public:
    using Condition = std::function<bool()>;
    using PointSource = std::function<engine::Vector3()>;
    // The button to press, looked up each time; null while there is none.
    using ButtonSource = std::function<const engine::Button*()>;
    // The foe to fight, looked up each time; null while there is none.
    using FoeSource = std::function<const Characters::Character*()>;

    // How close the hero must come to a point to stand at it. [Units: wu]
    static constexpr float ArrivalRadius = 0.35f;

    // Done once the scene of that name is the active one, its hero is there and the scene changer's overlay has
    // gone, so that the next step's touches reach the scene: a scene reached through a change (the boot's, a
    // raid's) is played as one started straight.
    static AutoplayStep WaitForScene(AutoplayInput& input, const std::string& sceneName, float timeOut);
    // Done when the condition holds; does nothing meanwhile.
    static AutoplayStep WaitUntil(std::string name, Condition done, float timeOut);
    // Done once this much game time has passed (flights landing, an animation ending). [Units: s]
    static AutoplayStep WaitFor(std::string name, float seconds);
    // Where the object at a path of names stands, read each time it is asked; the origin while it is not there.
    static PointSource PositionOf(AutoplayInput& input, const char* path);
    // Drags the joystick toward the point (read again each frame) and lets go while the hero stands at it; done
    // when `done` holds, or, without one, once he stands there.
    static AutoplayStep WalkTo(AutoplayInput& input, std::string name, PointSource point, float timeOut,
                               Condition done = {});
    // Whether the character at a path of names is there and alive.
    static bool Alive(AutoplayInput& input, const char* path);
    // The first of the characters at these paths still alive; null once all have fallen.
    static FoeSource FirstAlive(AutoplayInput& input, std::vector<const char*> foes);
    // Fights the foe (read again each frame) as a player does: walks at him until he stands within striking
    // distance, facing him, then lets go of the stick; done when `done` holds.
    static AutoplayStep Fight(AutoplayInput& input, std::string name, FoeSource foe, float timeOut, Condition done);
    // Presses the UI element at a path of object names at its rectangle's centre, once it is there and active;
    // presses again each second while `done` does not hold.
    static AutoplayStep Press(AutoplayInput& input, std::string name, std::string path, Condition done, float timeOut);
    // Presses the button at its rectangle's centre once it is there, active and interactable; presses again each
    // second while `done` does not hold.
    static AutoplayStep PressButton(AutoplayInput& input, std::string name, ButtonSource button, Condition done,
                                    float timeOut);
    // Taps the world point (read again each time) where the scene's main camera shows it, once it is on the
    // screen; taps again each second while `done` does not hold.
    static AutoplayStep TapWorldPoint(AutoplayInput& input, std::string name, PointSource point, Condition done,
                                      float timeOut);
    // Whether the job cards of the main canvas at that path are up.
    static bool JobSelectionOpen(AutoplayInput& input, const char* mainCanvasPath);
};

} // namespace Quorvane::Tools::Autoplay
