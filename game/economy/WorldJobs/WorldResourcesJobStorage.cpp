#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"

namespace Quorvane::WorldJobs
{

WorldResourcesJobStorage::WorldResourcesJobStorage()
{
    _itemStackerSelector.Emplace<WorldResources::VerticalItemStacker>();
}

WorldResources::ItemStacker& WorldResourcesJobStorage::GetItemStacker()
{
    // Content that clears the choice gets the default tower back rather than no stacker at all.
    if (!_itemStackerSelector.Get())
        _itemStackerSelector.Emplace<WorldResources::VerticalItemStacker>();
    return *_itemStackerSelector.Get();
}

void WorldResourcesJobStorage::Reflect(engine::FieldVisitor& visitor)
{
    WorldResourcesHolder::Reflect(visitor);
    visitor("_itemMover", _itemMover);
    visitor("_itemStackerSelector", _itemStackerSelector);
}

} // namespace Quorvane::WorldJobs
