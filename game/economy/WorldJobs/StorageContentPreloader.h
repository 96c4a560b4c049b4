#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::WorldJobs
{

class WorldResourcesJobStorage;

// Fills a job storage with a random number of items when the scene starts, so that a fresh scene shows work
// already done. It does nothing when its object appears a second or more after the scene loaded.
class StorageContentPreloader : public engine::Component
{
public:
    static constexpr std::string_view NullResourceWarning =
        "Trying To Preload Storage With Null ResourceType. Please Select One!";
    // [Units: s of scene time]
    static constexpr float PreloadWindow = 1.0f;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    engine::Ref<WorldResourcesJobStorage> _storage;
    engine::Ref<WorldResources::WorldResourceType> _resourceToPreload;
    // Clamped down to the storage's capacity. [Limit: >= 0]
    int _minSpawnItemsCount = 0;
    bool _canSpawnMaxItemsCount = false;
};

} // namespace Quorvane::WorldJobs
