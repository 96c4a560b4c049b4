#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Triggers
{
class WorldResourceTrigger;
}

namespace Quorvane::WorldResources
{

// The pile the hero carries: it picks up the world items he touches (those entering its trigger) while it has
// room, and as soon as room frees it takes the first item he still stands on. Items fly into one tower along
// curves; picking up and handing over play their sounds when the hero is on screen.
class PlayerResourceHolder final : public WorldResourcesHolder
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    ItemsMover<WorldResource>& GetItemMover() override { return _itemMover; }
    ItemStacker& GetItemStacker() override { return _itemStacker; }
    void OnInitialized() override;
    void OnDestroy() override;

private:
    void OnItemEntered(WorldResource& item);
    void OnResourceAdded(WorldResourcesHolder& holder, WorldResource& item);
    void OnResourceRemoved(WorldResourcesHolder& holder, WorldResource& item);

    engine::Ref<Triggers::WorldResourceTrigger> _resourceTrigger;
    ItemsMoverCurved<WorldResource> _itemMover;
    VerticalItemStacker _itemStacker;
    engine::Ref<Core::Sounds::SoundData> _pickUpSound;
    engine::Ref<Core::Sounds::SoundData> _removeSound;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    bool _listening = false;
};

} // namespace Quorvane::WorldResources
