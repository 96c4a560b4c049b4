#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/Animations/CurvedAnimationT.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"

#include <string>

namespace engine
{
class Material;
class Renderer;
} // namespace engine

namespace Quorvane::Tiles::Animations
{

// Turns one colour property of a renderer's own material from the colour it has at initialisation to a target
// colour, over a curved clock.
class MaterialColorAnimation final : public CustomAnimation
{
public:
    MaterialColorAnimation();

    void PlayAnimation() override;
    void UpdateAnimation(float deltaTime) override;
    void CompleteImmediate() override;
    engine::Transform& Transform() const override { return GetTransform(); }
    engine::Vector3 Position() const override;
    void SetPosition(const engine::Vector3& position) override;

    const Helpers::CurvedAnimationT& Animation() const { return _animation; }
    const engine::Color& StartColor() const { return _startColor; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(float delay) override;

private:
    void SetColor(const engine::Color& color);

    Helpers::CurvedAnimationT _animation;
    engine::Ref<engine::Renderer> _targetRenderer;
    std::string _propertyName = "_Color";
    engine::Color _targetColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color _startColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::Material> _material;
    int _propertyId = 0;
};

} // namespace Quorvane::Tiles::Animations
