#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat::Weapons
{

class BowArrowVisual;
class BowAttackData;
class BowStringVisual;

// A bow in a character's hand: its shooting data, its string and the arrow lying on it. The arrow shows only
// while the bow is in hand (a bow taken from its pool shows none); drawing nocks it and pulls the string, the
// release lets the string go and grows a new arrow in.
class BowWeaponInstrument final : public WeaponInstrument
{
public:
    // Null when not set.
    BowAttackData* BowData() const { return _bowData.Get(); }
    // A shot starts: arrow shown and nocked, string drawn.
    void PrepareToVisualShoot();
    // The arrow is released: it vanishes at once and a new one grows in at rest, the string back at rest.
    void PerformVisualShoot();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A missing bow data, string or arrow is a configuration error naming the bow.
    void OnInitialized() override;
    void OnReseted() override;
    void OnShowed() override;
    void OnHided() override;

private:
    engine::Ref<BowAttackData> _bowData;
    engine::Ref<BowStringVisual> _bowStringVisual;
    engine::Ref<BowArrowVisual> _arrow;
};

} // namespace Quorvane::Combat::Weapons
