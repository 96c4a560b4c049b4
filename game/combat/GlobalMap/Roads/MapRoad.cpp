/*
 * Turns a road's spline into the short list of points that map routes are made of. BuildPoints has
 * to run first: until then the total length is 0 and the point list is empty. RoadsGraph then
 * weighs the road by that length and has AddPointsToPath copy the points into a route in the
 * direction of travel.
 */
#include "game/combat/GlobalMap/Roads/MapRoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/LineUtility.h"
#include "engine/serialize/FieldType.h"
#include "engine/splines/SplineContainer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

#include <cmath>

namespace Quorvane::Map::Roads
{

void MapRoad::BuildPoints()
{
    if (!_spline)
        Helpers::ThrowMisconfigured(*this, "MapRoad", "Has No Spline");
    if (!_startPoint || !_endPoint)
        Helpers::ThrowMisconfigured(*this, "MapRoad", "Misses Its Start Or End Point");

    float step = _sampleDistance;
    // Written as a negated comparison so that a NaN distance also falls back to the minimum.
    if (!(step >= MIN_SAMLE_DISATNCE))
    {
        engine::Log::WarningF("Map Road '{}' Samples Every {} Units, Below The Least {}! {} Is Used",
                              GetGameObject().Name(), step, MIN_SAMLE_DISATNCE, MIN_SAMLE_DISATNCE);
        step = MIN_SAMLE_DISATNCE;
    }

    _totalLength = _spline->CalculateLength(0);
    // Rounded down, then spread over the whole spline: a length of 1.05 at a step of 0.1 gives 10
    // intervals and 11 samples, the last at parameter 1.
    int count = static_cast<int>(std::floor(_totalLength / step));
    if (count < 1)
    {
        // A road shorter than one step would divide by zero: its two ends still make a road.
        engine::Log::WarningF("Map Road '{}' Is Shorter ({}) Than One Sample Step ({})! Only Its Ends Are Sampled",
                              GetGameObject().Name(), _totalLength, step);
        count = 1;
    }

    _samples.clear();
    _samples.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i)
        _samples.push_back(_spline->EvaluatePosition(0, static_cast<float>(i) / static_cast<float>(count)));
    engine::LineUtility::Simplify(_samples, _tolerance, _points);
    // The dense samples only feed the simplification; clearing alone would keep their capacity for
    // the road's whole life.
    _samples.clear();
    _samples.shrink_to_fit();
}

void MapRoad::AddPointsToPath(Environment::PointingArrows::PointsPath& pointsPath, bool isReverse) const
{
    if (isReverse)
    {
        // Walked backwards so that the route enters this road at the end where the previous one
        // stopped.
        for (auto it = _points.rbegin(); it != _points.rend(); ++it)
            pointsPath.AddPoint(*it);
        return;
    }
    for (const engine::Vector3& point : _points)
        pointsPath.AddPoint(point);
}

void MapRoad::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_startPoint", _startPoint);
    visitor("_endPoint", _endPoint);
    visitor("_sampleDistance", _sampleDistance);
    visitor("_tolerance", _tolerance);
    visitor("_spline", _spline);
    visitor("_sphereRadius", _sphereRadius);
}

} // namespace Quorvane::Map::Roads
