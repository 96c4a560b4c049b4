#pragma once

#include "engine/timeline/TimelineTransformKey.h"

#include <string>
#include <vector>

namespace engine
{

class FieldVisitor;

// Moves its object (`path`, names from the scene's root down) through its keys: linearly between two keys (the
// rotation along the shorter arc), held at the first key before it and at the last after it.
struct TimelineTransformTrack
{
    std::string name;
    std::string path;
    std::vector<TimelineTransformKey> keys; // by time, at least one

    void Reflect(FieldVisitor& v);
};

} // namespace engine
