/*
 * Keeps one open or closed state for a group of leaves and passes each accepted request on to all
 * that are set. Open and Close change the state first, then start the leaf animations, then choose
 * a sound and play it through the shared audio player. _canOpenClose gates all three movement
 * requests, while Initialize readies the leaves once, whoever calls it first.
 */
#include "game/level/Doors/Contracts/Door.h"

#include "engine/core/Transform.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Doors/Contracts/SubDoor.h"

namespace Quorvane::Environment::Doors
{

void Door::Awake()
{
    // Until this has run there is no audio player, so a door opened earlier moves without sound.
    _globalAudioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    Initialize();
}

void Door::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    for (const engine::Ref<SubDoor>& leaf : _subDoors)
        if (SubDoor* subDoor = leaf.Get())
            subDoor->Initialize();
}

void Door::Open(OpenDirection openDirection)
{
    // The direction is not compared: a door opened Normal ignores a later Open with Inverse until
    // it has been closed.
    if (!_canOpenClose || _opened)
        return;
    // The state flips as the animation starts, not when it ends, so Close is accepted while the
    // leaves are still swinging open.
    _opened = true;
    for (const engine::Ref<SubDoor>& leaf : _subDoors)
        if (SubDoor* subDoor = leaf.Get())
        {
            if (openDirection == OpenDirection::Inverse)
                subDoor->AnimateToInverseOpened();
            else
                subDoor->AnimateToOpened();
        }
    const Core::Sounds::SoundData* sound = _customOpenSound.Get();
    // Without an audio player the sound stays null, which does no harm because PlaySoundIfVisible
    // needs the same player.
    if (!sound)
        if (Audio::IGlobalAudioPlayer* audioPlayer = _globalAudioPlayer.Get())
            sound = audioPlayer->SoundsContainer().OpenDoorSoundDefault();
    PlaySoundIfVisible(sound);
}

void Door::Close()
{
    if (!_canOpenClose || !_opened)
        return;
    _opened = false;
    for (const engine::Ref<SubDoor>& leaf : _subDoors)
        if (SubDoor* subDoor = leaf.Get())
            subDoor->AnimateToClosed();
    const Core::Sounds::SoundData* sound = _customCloseSound.Get();
    if (!sound)
        if (Audio::IGlobalAudioPlayer* audioPlayer = _globalAudioPlayer.Get())
            sound = audioPlayer->SoundsContainer().CloseDoorSoundDefault();
    PlaySoundIfVisible(sound);
}

void Door::CloseImmediate()
{
    // _opened is not tested, so leaves still swinging shut after Close are also put in place. The
    // lock does apply: to shut and lock a door, call this before SetCanOpenClose(false).
    if (!_canOpenClose)
        return;
    _opened = false;
    for (const engine::Ref<SubDoor>& leaf : _subDoors)
        if (SubDoor* subDoor = leaf.Get())
            subDoor->JumpToClosedImmediate();
}

void Door::PlaySoundIfVisible(const Core::Sounds::SoundData* sound)
{
    if (Audio::IGlobalAudioPlayer* audioPlayer = _globalAudioPlayer.Get())
        audioPlayer->TryPlaySoundIfVisible(sound, GetTransform().Position());
}

void Door::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_customOpenSound", _customOpenSound);
    visitor("_customCloseSound", _customCloseSound);
    visitor("_subDoors", _subDoors);
    // A door may be authored standing open (its leaves in the opened pose), so that its first request closes it.
    visitor("_opened", _opened);
    visitor("_canOpenClose", _canOpenClose);
}

} // namespace Quorvane::Environment::Doors
