#pragma once

#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"

namespace Quorvane::WorldResources
{

// The pile a worker carries: items fly into one tower along curves.
class CharacterResourceHolder final : public WorldResourcesHolder
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    ItemsMover<WorldResource>& GetItemMover() override { return _itemsMover; }
    ItemStacker& GetItemStacker() override { return _itemStacker; }
    void OnInitialized() override {}

private:
    ItemsMoverCurved<WorldResource> _itemsMover;
    VerticalItemStacker _itemStacker;
};

} // namespace Quorvane::WorldResources
