#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs
{

// A glow over a storage that shows while it holds items and grows with their count, from the small setup at the
// minimum count to the large one at the maximum.
class StorageGlow final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    void OnItemAdded(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& item);
    void OnItemRemoved(WorldResources::WorldResourcesHolder& holder, WorldResources::WorldResource& item);
    void Resize();

    int _minItemsSize = 1;
    LocalTransformData _minSizeTransformData;
    int _maxItemsSize = 3;
    LocalTransformData _maxSizeTransformData;
    engine::Ref<WorldResources::WorldResourcesHolder> _resourceHolder;
    engine::Ref<engine::ParticleSystem> _particles;
};

} // namespace Quorvane::WorldJobs
