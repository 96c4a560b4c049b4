#pragma once

namespace engine
{

class FieldVisitor;

// A span of an activation track: the track's object is active while the time lies in [start, start + duration).
struct TimelineActivationClip
{
    double start = 0.0;    // [Limit: >= 0] [Units: s]
    double duration = 0.0; // [Limit: >= 0] [Units: s]

    double End() const { return start + duration; }
    void Reflect(FieldVisitor& v);
};

} // namespace engine
