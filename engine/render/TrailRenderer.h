#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine
{

// A fading strip behind a moving object: a point every `_minVertexDistance`, each living `_time` seconds.
class TrailRenderer final : public Renderer
{
public:
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float d) { _minVertexDistance = d; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) { _startWidth = w; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) { _endWidth = w; }
    const Gradient& ColorGradient() const { return _colorGradient; }
    void SetColorGradient(const Gradient& g) { _colorGradient = g; }
    // Removes every point.
    void Clear();
    int PositionCount() const { return static_cast<int>(_points.size()); }

    // Adds and ages points (the renderer calls it once a frame).
    void Sample(float timeNow);

    bool CullsByBounds() const override { return false; }
    void Submit(RenderContext& context) override;
    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    static constexpr std::size_t MaxPoints = 256;
    struct Point
    {
        Vector3 position;
        float time;
    };

    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    bool _autodestruct = false;
    float _startWidth = 1.0f;
    float _endWidth = 0.0f;
    Gradient _colorGradient;
    std::vector<Point> _points;       // oldest first
    std::vector<Vector3> _drawPoints; // newest first, with the object's current position
    int _trailIndex = -1;
};

} // namespace engine
