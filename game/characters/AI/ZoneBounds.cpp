/*
 * Answers whether a world point lies in a box that may first have to be unlocked by progression
 * steps. Start counts the steps already opened and subscribes to the others, whose completions
 * raise the count until it equals the length of the list. The point test reads the resulting flag
 * before it looks at the geometry.
 */
#include "game/characters/AI/ZoneBounds.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <cmath>

namespace Quorvane::AI
{

void ZoneBounds::Start()
{
    _activationsCount = 0;
    for (const auto& step : _activateAfter)
    {
        Level::Progression::ProgressTarget* target = step.Get();
        if (!target)
            continue;
        if (target->IsOpened())
            ++_activationsCount;
        else
            target->Completed.Subscribe(this, &ZoneBounds::OnTargetCompleted);
    }
    // An empty list gives 0 == 0 and is active at once. With three steps of which one is open, the
    // count starts at 1 and two completions activate the zone.
    _active = _activationsCount == static_cast<int>(_activateAfter.size());
}

void ZoneBounds::OnDestroy()
{
    // A step may outlive the zone, and its event would then call a destroyed object.
    for (const auto& step : _activateAfter)
        if (Level::Progression::ProgressTarget* target = step.Get())
            target->Completed.UnsubscribeAll(this);
}

void ZoneBounds::OnTargetCompleted(Level::Progression::ProgressTarget& completedTarget)
{
    // A step that completes again (re-opened from saved data) counts once.
    completedTarget.Completed.UnsubscribeAll(this);
    ++_activationsCount;
    _active = _activationsCount == static_cast<int>(_activateAfter.size());
}

void ZoneBounds::SetActivateAfter(std::vector<engine::Ref<Level::Progression::ProgressTarget>> steps)
{
    // Changes the list alone. Counting and subscribing happen in Start, so the steps have to be
    // set before it.
    _activateAfter = std::move(steps);
}

bool ZoneBounds::WorldPositionInBounds(const engine::Vector3& position) const
{
    // The test for an empty list lets an unconditional zone answer even before Start has set the
    // flag.
    if (!_active && !_activateAfter.empty())
        return false;
    // In local space the box is axis-aligned and centred on the origin, so three comparisons do
    // even for a rotated node. A size of 4 on x accepts local x from -2 to 2, faces included.
    const engine::Vector3 local = GetTransform().InverseTransformPoint(position);
    const engine::Vector3 half = _workBoundsSize * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

bool ZoneBounds::PositionInAnyOfBounds(const engine::Vector3& worldPosition,
                                       const std::vector<engine::Ref<ZoneBounds>>& zoneBounds)
{
    // Null entries are skipped, and a zone still waiting for its steps does not match.
    for (const auto& bounds : zoneBounds)
        if (const ZoneBounds* zone = bounds.Get(); zone && zone->WorldPositionInBounds(worldPosition))
            return true;
    return false;
}

void ZoneBounds::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_workBoundsSize", _workBoundsSize);
    visitor("_activateAfter", _activateAfter);
    visitor("_activationsCount", _activationsCount);
    visitor("_active", _active);
}

} // namespace Quorvane::AI
