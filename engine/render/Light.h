#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine
{

enum class LightType
{
    Spot = 0,
    Directional = 1,
    Point = 2,
};

// A light. The renderer lights the world with one directional light, the sun: the one set in the render
// settings, else the brightest enabled directional light. Other kinds are kept for content but not drawn.
class Light final : public Component
{
public:
    LightType Type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    LightType _type = LightType::Directional;
    Color _color{1.0f, 0.956f, 0.839f, 1.0f};
    float _intensity = 1.0f;
    int _registryIndex = -1;
};

} // namespace engine
