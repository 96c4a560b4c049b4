#pragma once

#include <string>

namespace engine
{

class FieldVisitor;

// A span of an animator track: at its start the animator plays `state` from the state's beginning. The duration
// only counts toward the timeline's length: what the state does afterwards is the controller's business.
struct TimelineStateClip
{
    double start = 0.0;    // [Limit: >= 0] [Units: s]
    double duration = 0.0; // [Limit: >= 0] [Units: s]
    std::string state;
    int stateHash = 0; // of `state`, set when the timeline is read

    double End() const { return start + duration; }
    void Reflect(FieldVisitor& v);
};

} // namespace engine
