#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Displayers/AnimatedDisplayer.h"

#include <vector>

namespace Quorvane::Displayer
{

// Fades a group of world sprites together, each up to the alpha it had when the displayer was initialised, and
// switches its own object off once faded out.
class SpriteDisplayer final : public AnimatedDisplayer<float>
{
public:
    SpriteDisplayer() : AnimatedDisplayer(0.5f, 0.5f, 0.0f) {}

    // Records every sprite's alpha as its most and shows them fully.
    void Initialize() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    float CurrentValue() const override { return _currentAlpha; }
    void ApplyValue(const float& factor) override;
    float ShownValue() const override { return 1.0f; }
    float HiddenValue() const override { return 0.0f; }
    engine::GameObject* SwitchedObject() const override { return &GetGameObject(); }
    bool ClampsCurve() const override { return true; }
    bool DisablesOnHide() const override { return true; }
    void CheckConfiguration() const override;
    std::string_view TypeName() const override { return "SpriteDisplayer"; }

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _allSprites;
    std::vector<float> _maxSpriteAlphas;
    float _currentAlpha = 1.0f;
};

} // namespace Quorvane::Displayer
