#pragma once

#include "engine/timeline/TimelineActivationClip.h"

#include <string>
#include <vector>

namespace engine
{

class FieldVisitor;

// Shows its object during its clips and hides it outside them. `path` names the object by the names from the
// scene's root down ("Props/Banner").
struct TimelineActivationTrack
{
    std::string name;
    std::string path;
    std::vector<TimelineActivationClip> clips; // by start, not overlapping

    void Reflect(FieldVisitor& v);
};

} // namespace engine
