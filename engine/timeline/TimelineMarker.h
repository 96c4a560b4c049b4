#pragma once

#include <string>

namespace engine
{

class FieldVisitor;

// A named moment of a signal track: the playback raises SignalReached(name) as it passes it.
struct TimelineMarker
{
    double time = 0.0; // [Limit: >= 0] [Units: s]
    std::string name;

    void Reflect(FieldVisitor& v);
};

} // namespace engine
