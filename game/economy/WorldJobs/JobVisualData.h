#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class FieldVisitor;
class GameObject;
} // namespace engine

namespace Quorvane::WorldJobs
{

class WorldJobStaticOpenVisualData;

// One selectable look of a world job: its data and the scene objects shown for it.
struct JobVisualData
{
    engine::Ref<WorldJobStaticOpenVisualData> StaticVisualData;
    std::vector<engine::Ref<engine::GameObject>> Visuals;

    // Missing objects are skipped.
    void SetVisualsActive(bool value) const;

    void Reflect(engine::FieldVisitor& visitor);
};

} // namespace Quorvane::WorldJobs
