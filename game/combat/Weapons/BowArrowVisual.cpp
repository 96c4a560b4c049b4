/*
 * Drives a bow's arrow through two independent displayers: the scale one makes it appear or
 * vanish, the position one moves it between its two poses. Initialize insists on both, while the
 * later calls do nothing when theirs is absent. Visibility and pose can therefore be changed in
 * either order.
 */
#include "game/combat/Weapons/BowArrowVisual.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat::Weapons
{

void BowArrowVisual::Initialize()
{
    if (!_scaleDisplayer)
        Helpers::ThrowMisconfigured(*this, "BowArrowVisual", "has no _scaleDisplayer");
    if (!_positionDisplayer)
        Helpers::ThrowMisconfigured(*this, "BowArrowVisual", "has no _positionDisplayer");
    // Both references are checked before either displayer is initialized, so a configuration error
    // leaves neither half set up.
    _scaleDisplayer->Initialize();
    _positionDisplayer->Initialize();
}

void BowArrowVisual::Show()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->Show();
}

void BowArrowVisual::Hide()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->Hide();
}

void BowArrowVisual::HideImmediate()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->HideImmediate();
}

// The displayer's hidden position stands for the nocked pose, so Hide here moves the arrow and
// does not make it invisible.
void BowArrowVisual::PositionArrowToShoot()
{
    if (Displayer::PositionDisplayer* displayer = _positionDisplayer.Get())
        displayer->Hide();
}

void BowArrowVisual::PositionArrowToRest()
{
    if (Displayer::PositionDisplayer* displayer = _positionDisplayer.Get())
        displayer->Show();
}

void BowArrowVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_scaleDisplayer", _scaleDisplayer);
    visitor("_positionDisplayer", _positionDisplayer);
}

} // namespace Quorvane::Combat::Weapons
