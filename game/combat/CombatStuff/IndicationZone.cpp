/*
 * Runs a ground marker's charge and its way out. Initialize checks the references, stores the
 * inner shape's full scale and subscribes to the displayer; from then on Show restarts the clock,
 * Update advances it and ApplyFill turns it into the inner shape's scale. Hiding is left to the
 * displayer, whose completion event leads back to Release.
 */
#include "game/combat/CombatStuff/IndicationZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Environment::IndicationZones
{

void IndicationZone::Initialize()
{
    if (_initialized)
        return;
    Displayer::SpriteDisplayer* displayer = _displayer.Get();
    if (!displayer)
        Helpers::ThrowMisconfigured(*this, "IndicationZone", "has no _displayer");
    engine::Transform* scaleTarget = _scaleTarget.Get();
    if (!scaleTarget)
        Helpers::ThrowMisconfigured(*this, "IndicationZone", "has no _scaleTarget");
    _initialized = true;
    // ApplyFill multiplies this stored size, not the current scale, so the fills do not compound
    // from frame to frame.
    _defaultScale = scaleTarget->LocalScale();
    displayer->Initialize();
    displayer->HideImmediate();
    // After the first hide, so that only the later ones release.
    displayer->HideCompleted.Subscribe(this, &IndicationZone::OnDisplayerHideCompleted);
}

void IndicationZone::OnDestroy()
{
    if (Displayer::SpriteDisplayer* displayer = _displayer.Get())
        displayer->HideCompleted.UnsubscribeAll(this);
}

void IndicationZone::Release()
{
    // Deactivated before the event, so that a listener which activates the object again has the
    // last word.
    GetGameObject().SetActive(false);
    _releasedEvent.Raise(*this);
}

void IndicationZone::Show()
{
    if (Displayer::SpriteDisplayer* displayer = _displayer.Get())
        displayer->Show();
    // Restarted and applied at once, so that the marker does not appear with the fill left by its
    // last use.
    _passedTime = 0.0f;
    ApplyFill();
}

void IndicationZone::Hide()
{
    if (Displayer::SpriteDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void IndicationZone::HideImmediate()
{
    if (Displayer::SpriteDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

void IndicationZone::SetSize(float radius)
{
    GetTransform().SetLocalScale(engine::Vector3{radius, radius, radius});
}

void IndicationZone::SetSize(float sizeX, float sizeZ)
{
    // The height is the mean of the two sides: sizes 4 and 2 give a scale of (4, 3, 2).
    GetTransform().SetLocalScale(engine::Vector3{sizeX, (sizeX + sizeZ) * 0.5f, sizeZ});
}

void IndicationZone::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    GetTransform().SetPositionAndRotation(position, rotation);
}

engine::Vector3 IndicationZone::Position() const
{
    return GetTransform().Position();
}

void IndicationZone::SetPosition(const engine::Vector3& position)
{
    GetTransform().SetPosition(position);
}

float IndicationZone::Fill() const
{
    // A charge of no length is full at once (0 ÷ 0 in a paused frame would be no size at all).
    if (_chargeTime <= 0.0f)
        return 1.0f;
    return engine::Mathf::Clamp01(_passedTime / _chargeTime);
}

void IndicationZone::Update()
{
    // Until Initialize has run, _defaultScale is only a placeholder of 1, and a fill would
    // overwrite the inner shape's configured scale.
    if (!_initialized)
        return;
    // The clock runs on past the charge time; Fill does the capping.
    _passedTime += engine::Time::DeltaTime();
    ApplyFill();
}

void IndicationZone::ApplyFill()
{
    engine::Transform* scaleTarget = _scaleTarget.Get();
    if (!scaleTarget)
        return;
    const float fill = Fill();
    // With a charge time of 2, 0.5 s passed and a full x of 4, the fill is 0.25 and x becomes 1;
    // an axis switched off keeps its full size.
    scaleTarget->SetLocalScale(engine::Vector3{_scaleX ? _defaultScale.x * fill : _defaultScale.x,
                                               _scaleY ? _defaultScale.y * fill : _defaultScale.y,
                                               _scaleZ ? _defaultScale.z * fill : _defaultScale.z});
}

void IndicationZone::OnDisplayerHideCompleted()
{
    Release();
}

void IndicationZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_chargeTime", _chargeTime);
    visitor("_displayer", _displayer);
    visitor("_scaleTarget", _scaleTarget);
    visitor("_scaleX", _scaleX);
    visitor("_scaleY", _scaleY);
    visitor("_scaleZ", _scaleZ);
}

} // namespace Quorvane::Environment::IndicationZones
