#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Quorvane::Environment::IndicationZones
{
class IIndicationZone;
}

namespace Quorvane::Combat
{
class CharacterBowCombat;
class CombatBaseState;
} // namespace Quorvane::Combat

namespace Quorvane::Combat::VFX
{

// The aiming marker of an archer: a zone on the ground that fills over the bow's charge and turns with the
// character while it aims. After the shot it fades pointing where the arrow went. Off for good in scenes where
// the bow does not work.
class CombatBowShootDirection final : public engine::Component
{
public:
    bool IsAiming() const { return _isAiming; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A missing bow add-on or zone is a configuration error naming the object.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnChargeStarted(CombatBaseState& state);
    void OnChargeEnded(CombatBaseState& state);
    engine::Transform* RotationMesh() const;

    engine::Ref<CharacterBowCombat> _bowCombat;
    engine::Ref<Environment::IndicationZones::IIndicationZone> _indicationZone;
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isAiming = false;
    bool _subscribed = false;
};

} // namespace Quorvane::Combat::VFX
