/*
 * Gives access to the canvas's joystick and switches its touch input on or off.
 */
#include "game/ui/Input/Contracts/InputCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::UI
{

// Checks on each call, so callers get a valid reference or the misconfiguration error, never a
// null joystick.
Characters::Joystick& InputCanvas::Joystick() const
{
    if (!_joystick)
        Helpers::ThrowMisconfigured(*this, "InputCanvas", "has no _joystick");
    return *_joystick;
}

void InputCanvas::Initialize()
{
    Joystick().Initialize();
}

// Disabling the raycaster leaves the canvas and joystick objects themselves active.
void InputCanvas::SetRaycasterActive(bool active)
{
    if (engine::GraphicRaycaster* raycaster = GetComponent<engine::GraphicRaycaster>())
        raycaster->SetEnabled(active);
}

void InputCanvas::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_joystick", _joystick);
}

} // namespace Quorvane::UI
