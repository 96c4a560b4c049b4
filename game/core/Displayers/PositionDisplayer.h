/*
 * Plugs a transform's local position into AnimatedDisplayer: the overrides tell the base where the
 * target is, where each end of the slide lies and how to move it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Displayers/AnimatedDisplayer.h"

namespace Quorvane::Displayer
{

// Slides its target between a shown and a hidden local position.
class PositionDisplayer final : public AnimatedDisplayer<engine::Vector3>
{
public:
    PositionDisplayer() : AnimatedDisplayer(0.5f, 0.5f, 0.0f) {}

    engine::Transform* Target() const { return _target.Get(); }
    float DelayBeforeShow() const { return _delayBeforeShow; }
    void SetDelayBeforeShow(float seconds) { _delayBeforeShow = seconds; }
    const engine::Vector3& ShowedPosition() const { return _showedPosition; }
    // Stores the end point without moving the target; that happens when ApplyValue is next called.
    void SetShowedPosition(const engine::Vector3& position) { _showedPosition = position; }
    const engine::Vector3& HiddenPosition() const { return _hiddenPosition; }
    void SetHiddenPosition(const engine::Vector3& position) { _hiddenPosition = position; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Read from the transform itself and not from a stored copy, so a move made by other code is
    // seen too. The target must be set, which CheckConfiguration requires.
    engine::Vector3 CurrentValue() const override { return _target->LocalPosition(); }
    void ApplyValue(const engine::Vector3& position) override { _target->SetLocalPosition(position); }
    engine::Vector3 ShownValue() const override { return _showedPosition; }
    engine::Vector3 HiddenValue() const override { return _hiddenPosition; }
    engine::GameObject* SwitchedObject() const override;
    void CheckConfiguration() const override { RequireField(static_cast<bool>(_target), "_target"); }
    std::string_view TypeName() const override { return "PositionDisplayer"; }

private:
    engine::Ref<engine::Transform> _target;
    // Both ends start out equal, so until one is set the slide has no distance to cover.
    engine::Vector3 _showedPosition{0.0f};
    engine::Vector3 _hiddenPosition{0.0f};
};

} // namespace Quorvane::Displayer
