#pragma once

#include "engine/timeline/TimelineMarker.h"

#include <string>
#include <vector>

namespace engine
{

class FieldVisitor;

// Named markers; it binds no object.
struct TimelineSignalTrack
{
    std::string name;
    std::vector<TimelineMarker> markers;

    void Reflect(FieldVisitor& v);
};

} // namespace engine
