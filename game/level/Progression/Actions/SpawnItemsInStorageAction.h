#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/FieldType.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

#include <array>

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::Progression::Actions
{

// Puts items of one resource into a storage, one frame after the step asks: a number of them, or as many as the
// storage lacks to hold that number; never more than the storage takes.
class SpawnItemsInStorageAction final : public Quorvane::Progression::ProgressionAction
{
public:
    enum class SpawnAction
    {
        Add = 0,
        SetStorageSize = 1,
    };

    void Construct() override;
    // Without a storage or a resource the run stops, after both are logged.
    void Initialize() override;
    // Nothing happens when the action's object is inactive.
    void InvokeAction() override;
    void SpawnItems();

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResources::WorldResourcesHolder> _storage;
    engine::Ref<WorldResources::WorldResourceType> _resourceToPut;
    SpawnAction _spawnAction = SpawnAction::SetStorageSize;
    int _itemsCount = 0;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
};

} // namespace Quorvane::Level::Progression::Actions

template <> struct engine::EnumNames<Quorvane::Level::Progression::Actions::SpawnItemsInStorageAction::SpawnAction>
{
    static constexpr std::array values{
        engine::EnumValue{"Add", 0},
        engine::EnumValue{"SetStorageSize", 1},
    };
};
