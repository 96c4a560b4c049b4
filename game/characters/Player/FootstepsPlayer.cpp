/*
 * Adds up the ground distance its character covers and turns it into footstep sounds. Start
 * subscribes to the character's logic events, which switch this component on and off, and Update
 * then measures the movement frame by frame. When the sum passes the step length, PlayStep resets
 * it, casts a ray down through the colliders, sorts the surfaces found by distance and plays the
 * sound for the first. OnDestroy undoes the subscriptions.
 */
#include "game/characters/Player/FootstepsPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SurfaceData.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/ServiceLocator/ProjectServices.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Quorvane::Characters
{

namespace
{
// From 1 above the feet to 1 below them.
constexpr float RayLength = 2.0f;
} // namespace

FootstepsPlayer::FootstepsPlayer()
{
    // A step adds at most one surface per hit, so with room for MaxHits entries the insertions in
    // PlayStep need no new memory.
    _validSurfaces.reserve(MaxHits);
}

void FootstepsPlayer::Start()
{
    _audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    _rayLayers = Helpers::Layers::DefaultAndStatic();
    if (Character* owner = _characterOwner.Get())
    {
        // Starting from the current position keeps the first Update from counting the distance
        // between the world origin and the character.
        _previousPosition = owner->GetTransform().Position();
        owner->LogicBecameEnabled().Add<&FootstepsPlayer::OnOwnerLogicEnabled>(*this);
        owner->LogicBecameDisabled().Add<&FootstepsPlayer::OnOwnerLogicDisabled>(*this);
        // Tells OnDestroy that both handlers were added and have to be removed.
        _following = true;
    }
}

void FootstepsPlayer::Update()
{
    Character* owner = _characterOwner.Get();
    if (!owner)
        return;
    // The sum is tested before this frame's movement is added, so a step sounds one Update after
    // the limit is passed. With a limit of 3, a sum of 2.9 plus 0.2 gives 3.1 and plays next time;
    // the extra 0.1 is dropped, as PlayStep restarts from zero.
    if (_distanceCovered > _distancePerStep)
        PlayStep();
    const engine::Vector3 position = owner->GetTransform().Position();
    const CharacterMovementBase* movement = owner->Movement();
    if (movement && movement->IsGrounded())
    {
        // Height is left out, so on a slope the horizontal part of the path is what counts.
        const engine::Vector2 step{position.x - _previousPosition.x, position.z - _previousPosition.z};
        _distanceCovered += std::sqrt(step.x * step.x + step.y * step.y);
    }
    // Stored in the air too; otherwise the whole length of a jump would be added on the first
    // grounded frame.
    _previousPosition = position;
}

void FootstepsPlayer::PlayStep()
{
    _distanceCovered = 0.0f;
    // Only this step's surfaces count: those of earlier steps would otherwise pile up and the nearest of them win.
    _validSurfaces.clear();
    const engine::Vector3 position = _characterOwner->GetTransform().Position();
    const engine::Vector3 origin = position + engine::Vector3{0.0f, OFFSET_FROM_ORIGIN, 0.0f};
    const int hits = engine::Physics::RaycastAll(origin, RAY_DIRECTION, std::span<engine::RaycastHit>(_cachedHits),
                                                 RayLength, _rayLayers, engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < hits; ++i)
    {
        const engine::RaycastHit& hit = _cachedHits[static_cast<std::size_t>(i)];
        if (!hit.collider)
            continue;
        auto* surface = hit.collider->GetGameObject().GetComponent<Core::Sounds::SurfaceData>();
        if (!surface)
            continue;
        // The distance is kept on the surface itself, because the search below reads it back from
        // the entries already inserted. It must be set before the surface joins the list.
        surface->SetDistanceToRaycast(hit.distance);
        // Inserting at the upper bound keeps the list sorted whatever order the hits come in:
        // distances 1.4, 0.9 and 1.0 end as 0.9, 1.0, 1.4, and 0.9 gives the sound. Equal
        // distances keep their hit order.
        const auto place = std::upper_bound(_validSurfaces.begin(), _validSurfaces.end(), hit.distance,
                                            [](float distance, const engine::Ref<Core::Sounds::SurfaceData>& other)
                                            { return distance < other->DistanceToRaycast(); });
        _validSurfaces.insert(place, engine::Ref<Core::Sounds::SurfaceData>(surface));
    }
    const Core::Sounds::SurfaceSoundType type =
        _validSurfaces.empty() ? _defaultSoundType : _validSurfaces.front()->SoundType();
    // Without an audio player the step is silent, but its distance has been used up all the same.
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->TryPlaySoundIfVisible(audioPlayer->SoundsContainer().GetFootstepOfType(type), position);
}

void FootstepsPlayer::OnOwnerLogicEnabled(engine::Object&)
{
    SetEnabled(true);
}

void FootstepsPlayer::OnOwnerLogicDisabled(engine::Object&)
{
    SetEnabled(false);
}

void FootstepsPlayer::OnDestroy()
{
    Character* owner = _characterOwner.Get();
    // Covers destruction before Start found an owner, and an owner that is already gone with its
    // events.
    if (!_following || !owner)
        return;
    owner->LogicBecameEnabled().Remove<&FootstepsPlayer::OnOwnerLogicEnabled>(*this);
    owner->LogicBecameDisabled().Remove<&FootstepsPlayer::OnOwnerLogicDisabled>(*this);
}

void FootstepsPlayer::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_characterOwner", _characterOwner);
    visitor("_defaultSoundType", _defaultSoundType);
    visitor("_distancePerStep", _distancePerStep);
}

} // namespace Quorvane::Characters
