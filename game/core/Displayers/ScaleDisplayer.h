/*
 * Plugs a transform's local scale into AnimatedDisplayer, with a target that code can replace as
 * well as the field visitor.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Displayers/AnimatedDisplayer.h"

namespace Quorvane::Displayer
{

// Grows and shrinks its target between a shown and a hidden local scale.
class ScaleDisplayer final : public AnimatedDisplayer<engine::Vector3>
{
public:
    ScaleDisplayer() : AnimatedDisplayer(0.5f, 0.5f, 0.0f) {}

    engine::Transform* Target() const { return _target.Get(); }
    // Swaps the reference only: neither the old nor the new target is rescaled here, so the old
    // one keeps the last scale applied to it. CurrentValue reads the new target from then on.
    void SetTarget(engine::Transform* target) { _target.Reset(target); }
    float DelayBeforeShow() const { return _delayBeforeShow; }
    void SetDelayBeforeShow(float seconds) { _delayBeforeShow = seconds; }
    const engine::Vector3& ShowedScale() const { return _showedScale; }
    void SetShowedScale(const engine::Vector3& scale) { _showedScale = scale; }
    const engine::Vector3& HiddenScale() const { return _hiddenScale; }
    void SetHiddenScale(const engine::Vector3& scale) { _hiddenScale = scale; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Needs a target, as CheckConfiguration requires; there is no null test on this path.
    engine::Vector3 CurrentValue() const override { return _target->LocalScale(); }
    void ApplyValue(const engine::Vector3& scale) override { _target->SetLocalScale(scale); }
    engine::Vector3 ShownValue() const override { return _showedScale; }
    engine::Vector3 HiddenValue() const override { return _hiddenScale; }
    engine::GameObject* SwitchedObject() const override;
    void CheckConfiguration() const override { RequireField(static_cast<bool>(_target), "_target"); }
    std::string_view TypeName() const override { return "ScaleDisplayer"; }

private:
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _showedScale{1.0f};
    // Small but not 0, because a transform scaled to 0 on an axis has no inverse. Keep that in
    // mind when setting another hidden scale.
    engine::Vector3 _hiddenScale{0.01f};
};

} // namespace Quorvane::Displayer
