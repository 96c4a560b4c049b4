#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::WorldJobs::Openers
{
class WorldOpener;
}

namespace Quorvane::Buildings
{

class BuildingConstructionAnimation;

// An extra construction beside a building: it plays when a look of the opener is previewed or the opener
// completes, and stands finished at once when the opener was opened before this load. Its block collider is
// on exactly from then.
class BuildingDetail : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnVisualizedVariant(WorldJobs::Openers::WorldOpener& opener, int variant);
    void OnOpenerCompleted(Level::Progression::ProgressTarget& target);
    void PlayAndBlock();
    void SetBlockColliderActive(bool value);

    engine::Ref<WorldJobs::Openers::WorldOpener> _buildingOpener;
    engine::Ref<BuildingConstructionAnimation> _constructionAnimation;
    engine::Ref<engine::GameObject> _blockCollider;
    bool _subscribed = false;
};

} // namespace Quorvane::Buildings
