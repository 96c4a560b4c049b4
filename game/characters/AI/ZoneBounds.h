#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::AI
{

// A box where workers may take jobs, a squad fights or a fighter rests: sized in its node's local space, so the
// node's position, rotation and scale place and shape it. It can wait for listed steps to be opened; until then
// it holds no point.
class ZoneBounds final : public engine::Component
{
public:
    bool WorldPositionInBounds(const engine::Vector3& position) const;
    // Same test as WorldPositionInBounds.
    bool ContainsPoint(const engine::Vector3& worldPosition) const { return WorldPositionInBounds(worldPosition); }
    // True when any zone of the list holds the point; an empty list holds none.
    static bool PositionInAnyOfBounds(const engine::Vector3& worldPosition,
                                      const std::vector<engine::Ref<ZoneBounds>>& zoneBounds);

    // Half sizes of the box. [Units: wu] [Limit: >= 0]
    void SetHalfSize(const engine::Vector3& halfSize) { _workBoundsSize = halfSize * 2.0f; }
    // Full sizes of the box. [Units: wu] [Limit: >= 0]
    void SetWorkBoundsSize(const engine::Vector3& size) { _workBoundsSize = size; }
    const engine::Vector3& WorkBoundsSize() const { return _workBoundsSize; }
    void SetActivateAfter(std::vector<engine::Ref<Level::Progression::ProgressTarget>> steps);
    bool IsActive() const { return _active; }
    int ActivationsCount() const { return _activationsCount; }

    void OnTargetCompleted(Level::Progression::ProgressTarget& completedTarget);

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Vector3 _workBoundsSize{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<Level::Progression::ProgressTarget>> _activateAfter;
    int _activationsCount = 0;
    bool _active = false;
};

} // namespace Quorvane::AI
