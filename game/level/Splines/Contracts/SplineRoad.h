#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Splines
{

// A road a designer draws as a spline, swept into a mesh. It stands so far as its users call it: rebuilding on
// request (a raid chunk rebuilds its roads when the chain is built); sweeping the mesh comes with the spline
// meshes, until then a rebuild has nothing to sweep and only counts.
class SplineRoad : public engine::Component
{
public:
    virtual void Rebuild();

    int RebuildsCount() const { return _rebuildsCount; }

private:
    int _rebuildsCount = 0;
};

} // namespace Quorvane::Splines
