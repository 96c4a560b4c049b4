#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Displayer
{
class ScaleDisplayer;
}

namespace Quorvane::Combat
{
class CharacterBowCombat;
class CharacterCombat;
} // namespace Quorvane::Combat

namespace Quorvane::Combat::VFX
{

// The ring around an archer showing how far it detects enemies: shown when the first enemy comes (with a bow in
// hand), hidden when the last one leaves, sized to the detector sphere. Hidden for good where the bow does not
// work.
class CombatShootRange final : public engine::Component
{
public:
    void ShowZone();
    void HideZone();
    void HideImmediate();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A missing bow add-on, displayer or ring is a configuration error naming the object.
    void Start() override;
    // Waits for the character to hand the add-on its combat, once.
    void Update() override;
    void OnDestroy() override;

private:
    void Bind(CharacterCombat& combat);
    void OnFoundFirstEnemy(CharacterCombat& combat);
    void OnLastEnemyExited(CharacterCombat& combat);

    engine::Ref<CharacterBowCombat> _bowRangeCombat;
    engine::Ref<Displayer::ScaleDisplayer> _scaleDisplayer;
    engine::Ref<engine::Transform> _visual;
    engine::Ref<CharacterCombat> _boundCombat;
    bool _waitingForCombat = false;
};

} // namespace Quorvane::Combat::VFX
