#pragma once

#include "engine/serialize/Polymorphic.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/ItemStacker.h"

namespace Quorvane::WorldJobs
{

// The pile where a job puts its products or finds its inputs: items fly in along curves and are laid out by the
// stacker kind the designer picks (one vertical tower when none is picked).
class WorldResourcesJobStorage final : public WorldResources::WorldResourcesHolder
{
public:
    WorldResourcesJobStorage();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    WorldResources::ItemsMover<WorldResources::WorldResource>& GetItemMover() override { return _itemMover; }
    WorldResources::ItemStacker& GetItemStacker() override;
    void OnInitialized() override {}

private:
    WorldResources::ItemsMoverCurved<WorldResources::WorldResource> _itemMover;
    engine::Polymorphic<WorldResources::ItemStacker> _itemStackerSelector;
};

} // namespace Quorvane::WorldJobs
