/*
 * Keeps a bow's arrow and string in step as the weapon is initialized, reset, shown, hidden and
 * fired. OnInitialized demands the data and both visuals; the later methods do nothing unless both
 * visuals are there, so one never moves without the other. A shot takes two calls:
 * PrepareToVisualShoot draws the string, PerformVisualShoot releases it.
 */
#include "game/combat/Weapons/BowWeaponInstrument.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/BowArrowVisual.h"
#include "game/combat/Weapons/BowAttackData.h"
#include "game/combat/Weapons/BowStringVisual.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat::Weapons
{

void BowWeaponInstrument::OnInitialized()
{
    if (!_bowData)
        Helpers::ThrowMisconfigured(*this, "BowWeaponInstrument", "has no _bowData");
    if (!_bowStringVisual)
        Helpers::ThrowMisconfigured(*this, "BowWeaponInstrument", "has no _bowStringVisual");
    if (!_arrow)
        Helpers::ThrowMisconfigured(*this, "BowWeaponInstrument", "has no _arrow");
    // The arrow is initialized before it is hidden and the string before it is animated, as those
    // calls go to displayers that Initialize sets up.
    _arrow->Initialize();
    _arrow->HideImmediate();
    _bowStringVisual->Initialize();
    _bowStringVisual->AnimateToRest();
}

void BowWeaponInstrument::OnReseted()
{
    if (!_arrow || !_bowStringVisual)
        return;
    _arrow->HideImmediate();
    _arrow->PositionArrowToRest();
    _bowStringVisual->AnimateToRest();
}

// The arrow is already nocked here while the string stays at rest; drawing it is left to
// PrepareToVisualShoot.
void BowWeaponInstrument::OnShowed()
{
    if (!_arrow || !_bowStringVisual)
        return;
    _arrow->Show();
    _arrow->PositionArrowToShoot();
    _bowStringVisual->AnimateToRest();
}

void BowWeaponInstrument::OnHided()
{
    if (!_arrow || !_bowStringVisual)
        return;
    _arrow->Hide();
    _arrow->PositionArrowToRest();
    _bowStringVisual->AnimateToRest();
}

void BowWeaponInstrument::PrepareToVisualShoot()
{
    if (!_arrow || !_bowStringVisual)
        return;
    _arrow->Show();
    _arrow->PositionArrowToShoot();
    _bowStringVisual->AnimateToReadyToShoot();
}

void BowWeaponInstrument::PerformVisualShoot()
{
    if (!_arrow || !_bowStringVisual)
        return;
    // Hiding at once and then showing makes the shot arrow vanish and a new one appear; Show alone
    // would start from an arrow that is already visible.
    _arrow->HideImmediate();
    _arrow->Show();
    _arrow->PositionArrowToRest();
    _bowStringVisual->AnimateToRest();
}

void BowWeaponInstrument::Reflect(engine::FieldVisitor& visitor)
{
    WeaponInstrument::Reflect(visitor);
    visitor("_bowData", _bowData);
    visitor("_bowStringVisual", _bowStringVisual);
    visitor("_arrow", _arrow);
}

} // namespace Quorvane::Combat::Weapons
