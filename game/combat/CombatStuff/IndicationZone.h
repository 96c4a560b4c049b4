#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/combat/CombatStuff/Contracts/IIndicationZone.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Displayer
{
class SpriteDisplayer;
}

namespace Quorvane::Environment::IndicationZones
{

// A ground marker warning of an incoming attack: an outer shape of the attack's size and an inner one that grows to
// fill it over the charge time, faded in and out by its sprite displayer. Every hide after Initialize ends in a
// release: a pooled zone goes back to its pool, a zone placed on a character is deactivated, and its next Show
// activates it again, which is why the displayer must be a component of the zone's own object.
class IndicationZone final : public engine::Component,
                             public Quorvane::Pool::IInitializable,
                             public Quorvane::Pool::IResetable,
                             public Quorvane::Pool::IReleaseable<IndicationZone>,
                             public Characters::IPositionProvider,
                             public IIndicationZone
{
public:
    // Once (later calls do nothing): takes the inner shape's full size, initialises the displayer and hides it at
    // once without a release. A missing displayer or inner shape is a configuration error.
    void Initialize() override;
    // Does nothing.
    void ResetData() override {}
    Quorvane::Pool::ReleasedEvent<IndicationZone>& Released() override { return _releasedEvent; }
    // Deactivates the zone's object and raises Released.
    void Release() override;

    // Fades in from an empty inner shape; with a charge time of 0 or less the inner shape is full at once.
    void Show() override;
    // Fades out after the displayer's delay, then releases.
    void Hide() override;
    // Hides and releases at once.
    void HideImmediate() override;
    // The zone's own scale: (radius, radius, radius), or (x, (x + z) ÷ 2, z). [Units: wu]
    void SetSize(float radius);
    void SetSize(float sizeX, float sizeZ);
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position) override;

    // Seconds for the inner shape to fill. [Units: s]
    float ChargeTime() const override { return _chargeTime; }
    void SetChargeTime(float seconds) override { _chargeTime = seconds; }
    Displayer::SpriteDisplayer* GetDisplayer() const override { return _displayer.Get(); }
    // 0..1: how far the inner shape has grown.
    float Fill() const;
    bool IsInitialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyFill();
    void OnDisplayerHideCompleted();

    float _chargeTime = 1.0f;
    engine::Ref<Displayer::SpriteDisplayer> _displayer;
    // The inner shape.
    engine::Ref<engine::Transform> _scaleTarget;
    bool _scaleX = true;
    bool _scaleY = true;
    bool _scaleZ = true;
    engine::Vector3 _defaultScale{1.0f};
    float _passedTime = 0.0f;
    bool _initialized = false;
    Quorvane::Pool::ReleasedEvent<IndicationZone> _releasedEvent;
};

} // namespace Quorvane::Environment::IndicationZones
