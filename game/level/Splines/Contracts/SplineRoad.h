#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/level/Splines/Contracts/SplineMesh.h"

#include <vector>

namespace Quorvane::Splines
{

// A road swept along every spline of its container: a strip 2 x `m_width` wide, crowned across by
// `_bumbSpliceCurve` x `_maxBumpHeight`. On open splines the crown rises over the first `_raiseDistance` and fades
// over the last `_fadeDistance`; on closed ones (the first spline decides for all) it stands full everywhere.
// Texture u runs on along the length, from one spline into the next. Combat's chunks rebuild their roads when
// they are set up, so it stays a contract.
class SplineRoad : public SplineMesh
{
public:
    void Rebuild() override;

    int RebuildsCount() const { return _rebuildsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void GetSplineVerts(const engine::SplineContainer& container);
    // The length of one spline's samples, from `splineOffset`.
    float GetSplineLenght(int splineOffset) const;
    float GetHeightOverDistanceScaler(float passed, float total) const;
    void BuildMesh(const engine::SplineContainer& container);

    // Segments a spline. [Limit: >= 5]
    int resolution = 10;
    // Strips across the road, less one. [Limit: >= 0]
    int _heightResoliton = 3;
    // Half the road's width. [Units: wu]
    float m_width = 3.0f;
    // Texture u per unit of length. [Limit: >= 0.01]
    float _uvScaler = 0.25f;
    // Crown height across the road, left edge (0) to right edge (1), as a fraction of `_maxBumpHeight`.
    engine::AnimationCurve _bumbSpliceCurve{
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};
    // [Units: wu]
    float _maxBumpHeight = 1.0f;
    // [Units: wu] [Limit: >= 0]
    float _raiseDistance = 3.0f;
    engine::AnimationCurve _raiseCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // [Units: wu] [Limit: >= 0]
    float _fadeDistance = 3.0f;
    engine::AnimationCurve _fadeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    std::vector<engine::Vector3> m_vertsP1;
    std::vector<engine::Vector3> m_vertsP2;
    std::vector<engine::Vector3> m_normals;
    int _rebuildsCount = 0;
};

} // namespace Quorvane::Splines
