#pragma once

#include "engine/timeline/TimelineStateClip.h"

#include <string>
#include <vector>

namespace engine
{

class FieldVisitor;

// Plays animator states by name at its clips' starts, on the Animator of its object (`path`, names from the
// scene's root down) or, when the object has none, the first one below it.
struct TimelineAnimatorTrack
{
    std::string name;
    std::string path;
    std::vector<TimelineStateClip> clips; // by start

    void Reflect(FieldVisitor& v);
};

} // namespace engine
