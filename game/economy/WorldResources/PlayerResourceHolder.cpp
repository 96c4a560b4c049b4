/*
 * Ties the trigger's entries and the pile's own events to picking up and to sounds. An item that
 * enters the trigger is offered to the pile; an add plays one sound, while a removal plays the
 * other and then offers the first item still inside the trigger.
 */
#include "game/economy/WorldResources/PlayerResourceHolder.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/WorldResourceTrigger.h"

namespace Quorvane::WorldResources
{

void PlayerResourceHolder::OnInitialized()
{
    _audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    if (Triggers::WorldResourceTrigger* trigger = _resourceTrigger.Get())
        trigger->ItemEntered().Subscribe(this, &PlayerResourceHolder::OnItemEntered);
    WorldResourceAdded().Subscribe(this, &PlayerResourceHolder::OnResourceAdded);
    WorldResourceRemoved().Subscribe(this, &PlayerResourceHolder::OnResourceRemoved);
    _listening = true;
}

void PlayerResourceHolder::OnItemEntered(WorldResource& item)
{
    // A full pile refuses the item and leaves it where it lies; OnResourceRemoved can offer it
    // again later.
    TryAddResource(item);
}

void PlayerResourceHolder::OnResourceAdded(WorldResourcesHolder&, WorldResource&)
{
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->TryPlaySoundIfVisible(_pickUpSound.Get(), Position());
}

void PlayerResourceHolder::OnResourceRemoved(WorldResourcesHolder&, WorldResource&)
{
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->TryPlaySoundIfVisible(_removeSound.Get(), Position());
    // Freed room takes at once what the hero stands on.
    Triggers::WorldResourceTrigger* trigger = _resourceTrigger.Get();
    // This add runs inside the removed event, so the pile may be full again when the code that
    // removed an item regains control.
    if (trigger && trigger->HasEnteredItemsInside())
        TryAddResource(trigger->FirstEnteredItem());
}

void PlayerResourceHolder::OnDestroy()
{
    // Without OnInitialized nothing was subscribed, so there is nothing to undo.
    if (!_listening)
        return;
    // The trigger is a separate object and could outlive the holder; the pile's own events are
    // members and go away with it.
    if (Triggers::WorldResourceTrigger* trigger = _resourceTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &PlayerResourceHolder::OnItemEntered);
}

void PlayerResourceHolder::Reflect(engine::FieldVisitor& visitor)
{
    WorldResourcesHolder::Reflect(visitor);
    visitor("_resourceTrigger", _resourceTrigger);
    visitor("_itemMover", _itemMover);
    visitor("_itemStacker", _itemStacker);
    visitor("_pickUpSound", _pickUpSound);
    visitor("_removeSound", _removeSound);
}

} // namespace Quorvane::WorldResources
