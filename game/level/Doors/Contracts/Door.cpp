#include "game/level/Doors/Contracts/Door.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/ServiceLocator/ProjectServices.h"

#include <algorithm>

namespace Quorvane::Doors
{

void Door::DoorLeaf::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_leaf", _leaf);
    visitor("_closedRotation", _closedRotation);
    visitor("_openedRotation", _openedRotation);
    visitor("_openedRotationInverse", _openedRotationInverse);
}

void Door::Awake()
{
    // Idle doors cost nothing per frame; one opened before it woke keeps swinging.
    if (!_swinging)
        SetEnabled(false);
}

void Door::CloseImmediate()
{
    if (!_canOpenClose)
        return;
    _isOpen = false;
    _swinging = false;
    SetEnabled(false);
    for (const DoorLeaf& leaf : _leaves)
        if (engine::Transform* transform = leaf._leaf.Get())
            transform->SetLocalRotation(engine::Quat::Euler(leaf._closedRotation));
}

void Door::Open(OpenDirection openDirection)
{
    if (!_canOpenClose || _isOpen)
        return;
    _isOpen = true;
    _direction = openDirection;
    _passedTime = 0.0f;
    _swinging = true;
    SetEnabled(true);
    auto* audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    if (!audioPlayer)
        return;
    const Core::Sounds::SoundData* sound = _customOpenSound.Get();
    if (!sound)
        sound = audioPlayer->SoundsContainer().OpenDoorSoundDefault();
    audioPlayer->TryPlaySoundIfVisible(sound, GetTransform().Position());
}

void Door::Update()
{
    _passedTime += engine::Time::DeltaTime();
    const float t = _openTime > 0.0f ? std::clamp(_passedTime / _openTime, 0.0f, 1.0f) : 1.0f;
    for (const DoorLeaf& leaf : _leaves)
        if (engine::Transform* transform = leaf._leaf.Get())
        {
            const engine::Vector3& opened =
                _direction == OpenDirection::Normal ? leaf._openedRotation : leaf._openedRotationInverse;
            transform->SetLocalRotation(
                engine::Quat::Euler(leaf._closedRotation + (opened - leaf._closedRotation) * t));
        }
    if (t < 1.0f)
        return;
    _swinging = false;
    SetEnabled(false);
}

void Door::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_leaves", _leaves);
    visitor("_openTime", _openTime);
    visitor("_customOpenSound", _customOpenSound);
    visitor("_canOpenClose", _canOpenClose);
}

} // namespace Quorvane::Doors
