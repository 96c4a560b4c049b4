#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Joystick;
}

namespace Quorvane::UI
{

// The canvas that holds the player's on-screen joystick; the scene's bootstrap makes one from its template and
// initialises it before the player input starts.
class InputCanvas final : public engine::Component
{
public:
    // The designer-set joystick; a canvas without one is a configuration error at Initialize.
    Characters::Joystick& Joystick() const;
    // Initialises the joystick.
    void Initialize();
    // Whether touches on the canvas reach its joystick (its GraphicRaycaster); nothing when it has none.
    void SetRaycasterActive(bool active);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Joystick> _joystick;
};

} // namespace Quorvane::UI
