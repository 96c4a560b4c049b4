#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineTextureMode.h"
#include "game/level/Environment/Rope/CableParticle.h"

#include <vector>

namespace engine
{
class LineRenderer;
class Material;
class Transform;
} // namespace engine

namespace Quorvane::Environment
{

// A decorative rope from its own object to `_endPoint`: a chain of point masses under gravity held by distance
// constraints, relaxed once a physics step, drawn as a line every frame. Both ends follow their transforms (or
// the rigid bodies on them) and are never moved by the constraints. With culling on, a rope no camera sees
// does no work until one sees it again.
class Cable final : public engine::Component
{
public:
    int Segments() const { return _segments; }
    const std::vector<CableParticle>& Particles() const { return _points; }
    engine::LineRenderer* Line() const { return _line.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnVisibilityChanged(bool visible) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Relax();

    engine::Ref<engine::Transform> _endPoint;
    // Rest length. [Units: wu] [Limit: > 0]
    float _cableLength = 5.0f;
    // [Limit: _cableLength x _segmentsPerUnit >= 1]
    float _segmentsPerUnit = 2.0f;
    float _gravityMultiplier = 1.0f;
    engine::Ref<engine::Material> _cableMaterial;
    // [Units: wu]
    float _cableWidth = 0.1f;
    engine::LineTextureMode _textureMode = engine::LineTextureMode::Tile;
    bool _cullingEnabled = true;

    int _segments = 0;
    engine::Ref<engine::LineRenderer> _line;
    std::vector<CableParticle> _points;
};

} // namespace Quorvane::Environment
