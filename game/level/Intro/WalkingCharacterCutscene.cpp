/*
 * Waits, sends a character to a point and deactivates its object on arrival. Start checks the
 * references and schedules StartWalking, which gives the move order and switches Update on; Update
 * only watches the distance and switches itself off at the end.
 */
#include "game/level/Intro/WalkingCharacterCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/VectorExtensions.h"
#include "game/core/Maker/CoroutineTemplate.h"

namespace Quorvane::Level::Intro
{

void WalkingCharacterCutscene::Start()
{
    // Comes before the delay, so that Update cannot hide a character already standing near the
    // point before the walk begins.
    SetEnabled(false);
    if (!_character)
        Helpers::ThrowMisconfigured(*this, "WalkingCharacterCutscene", "has no _character");
    if (!_targetPoint)
        Helpers::ThrowMisconfigured(*this, "WalkingCharacterCutscene", "has no _targetPoint");
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeStartMoving, [this] { StartWalking(); });
}

void WalkingCharacterCutscene::StartWalking()
{
    Characters::Character* character = _character.Get();
    const engine::Transform* point = _targetPoint.Get();
    // Either object may be gone when the delay ends; the walk then never starts and Update stays
    // off.
    if (!character || !point)
        return;
    if (Characters::CharacterMovementBase* movement = character->Movement())
        movement->MoveTo(point->Position(), point->Forward());
    _walking = true;
    SetEnabled(true);
}

void WalkingCharacterCutscene::Update()
{
    Characters::Character* character = _character.Get();
    const engine::Transform* point = _targetPoint.Get();
    // A lost point also ends the walk, and the character still disappears. With a distance of 1, a
    // gap of exactly 1 counts as reached.
    if (character && point &&
        Helpers::VectorExtensions::DistanceXZ(character->Position(), point->Position()) > _distanceToCountAsReached)
        return;
    if (character)
        character->GetGameObject().SetActive(false);
    _walking = false;
    SetEnabled(false);
}

void WalkingCharacterCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeStartMoving", _delayBeforeStartMoving);
    visitor("_character", _character);
    visitor("_targetPoint", _targetPoint);
    visitor("_distanceToCountAsReached", _distanceToCountAsReached);
}

} // namespace Quorvane::Level::Intro
