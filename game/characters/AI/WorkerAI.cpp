#include "game/characters/AI/WorkerAI.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

bool WorkerAI::PointInJobBounds(const engine::Vector3& position) const
{
    bool anyBounds = false;
    for (const auto& bounds : _jobBounds)
    {
        const ZoneBounds* zone = bounds.Get();
        if (!zone)
            continue;
        anyBounds = true;
        if (zone->ContainsPoint(position))
            return true;
    }
    return !anyBounds;
}

void WorkerAI::Reflect(engine::FieldVisitor& visitor)
{
    CharacterAI::Reflect(visitor);
    visitor("_jobBounds", _jobBounds);
}

} // namespace Quorvane::Characters
