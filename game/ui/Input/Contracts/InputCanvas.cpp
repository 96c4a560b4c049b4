#include "game/ui/Input/Contracts/InputCanvas.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::UI
{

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

void InputCanvas::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_joystick", _joystick);
}

} // namespace Quorvane::UI
