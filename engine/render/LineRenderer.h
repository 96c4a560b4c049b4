#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/LineTextureMode.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine
{

// A camera-facing line through its points, in world space or in the object's space.
class LineRenderer final : public Renderer
{
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // An index outside the points is ignored (after a warning).
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& Positions() const { return _positions; }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool v) { _useWorldSpace = v; }
    bool Loop() const { return _loop; }
    void SetLoop(bool v) { _loop = v; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) { _startWidth = w; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) { _endWidth = w; }
    const Gradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(const Gradient& g) { _colorGradient = g; }
    void SetColors(const Color& start, const Color& end) { _colorGradient = Gradient::FromTo(start, end); }
    LineTextureMode TextureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode mode) { _textureMode = mode; }

    // The box around its points in world space, grown by half the wider end; at its position with none.
    Bounds WorldBounds() const override;
    void Submit(RenderContext& context) override;
    void Reflect(FieldVisitor& v) override;

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Gradient _colorGradient;
    LineTextureMode _textureMode = LineTextureMode::Stretch;
    std::vector<Vector3> _worldPoints; // reused each frame
};

} // namespace engine
