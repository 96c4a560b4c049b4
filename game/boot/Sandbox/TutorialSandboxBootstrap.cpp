/*
 * Starts the joystick lesson on the tutorial object that the default scene bootstrap provides.
 * Bootstrap checks its own settings first, then fetches the tutorial and shows it for the
 * configured count, so the default bootstrap has to run before this step.
 */
#include "game/boot/Sandbox/TutorialSandboxBootstrap.h"

#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Tutorial/JoystickTutorial.h"

namespace Quorvane::Boot
{

void TutorialSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_joystickTutorialActivationsCount", _joystickTutorialActivationsCount);
}

void TutorialSandboxBootstrap::Bootstrap()
{
    if (!_defaultSceneBootstrap)
        Helpers::ThrowMisconfigured(*this, "TutorialSandboxBootstrap", "has no _defaultSceneBootstrap");
    // Zero passes this check, as it is a valid setting; -1 is an error.
    if (_joystickTutorialActivationsCount < 0)
        Helpers::ThrowMisconfigured(*this, "TutorialSandboxBootstrap",
                                    "has a negative _joystickTutorialActivationsCount");
    Tutorial::JoystickTutorial* joystickTutorial = _defaultSceneBootstrap->JoystickTutorial();
    // A null tutorial is taken as a sign of wrong start order, not of a missing field.
    if (!joystickTutorial)
        Helpers::ThrowMisconfigured(*this, "TutorialSandboxBootstrap", "runs before its _defaultSceneBootstrap");
    joystickTutorial->Show(_joystickTutorialActivationsCount);
}

} // namespace Quorvane::Boot
