/*
 * Turns a transform toward a character's right hand, driven by the events of one job state.
 * Starting the state stores the character and enables the component; aborting or completing it
 * clears the flag, and Update then turns the point back to the rotation read in Awake.
 * TrySwitchOff disables the component once no character is flagged and the rest rotation is
 * reached, so OnStarted has to enable it again.
 */
#include "game/economy/WorldJobs/JobHandAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

#include <cmath>

namespace Quorvane::WorldJobs
{

namespace
{
// As a quaternion dot product this is about 0.16 degrees of difference: 2 * acos(0.999999) is
// roughly 0.0028 radians.
constexpr float SameRotationDot = 0.999999f;
constexpr float RadiansToDegrees = 57.29577951308232f;
} // namespace

void JobHandAnimation::Awake()
{
    // The rest rotation has to be read before TrySwitchOff below, which compares the point against
    // it.
    if (engine::Transform* point = _rotatePoint.Get())
        _originalRotation = point->LocalRotation();
    if (JobStates::WorldJobState* state = _activateWithState.Get())
    {
        state->StateJobStarted.Subscribe(this, &JobHandAnimation::OnStarted);
        state->StateJobAborted.Subscribe(this, &JobHandAnimation::OnAborted);
        state->Completed.Subscribe(this, &JobHandAnimation::OnCompleted);
    }
    _hasCharacter = false;
    TrySwitchOff();
}

void JobHandAnimation::OnStarted(JobStates::WorldJobState&, Characters::Character& character)
{
    _currentCharacter = character;
    _hasCharacter = true;
    SetEnabled(true);
}

void JobHandAnimation::OnAborted(JobStates::WorldJobState&, Characters::Character&)
{
    // If the point is still turned away from rest, the component stays enabled and Update carries
    // it back.
    _hasCharacter = false;
    TrySwitchOff();
}

void JobHandAnimation::OnCompleted(JobStates::WorldJobState&)
{
    _hasCharacter = false;
    TrySwitchOff();
}

engine::Quaternion JobHandAnimation::HandRotation(const Characters::Character& character) const
{
    const engine::Vector3 local =
        GetTransform().InverseTransformPoint(character.GetHandPosition(Characters::HandType::Right));
    engine::Vector2 flat{local.x, local.y};
    const float length = std::sqrt(flat.x * flat.x + flat.y * flat.y);
    // A hand almost on the local Z axis gives no usable direction; the zero vector avoids dividing
    // by a tiny length.
    flat = length <= 1e-5f ? engine::Vector2{0.0f} : flat / length;
    // With the default additional angle of -90, a hand along local +Y gives 90 - 90 = 0 degrees,
    // and one along +X gives -90.
    const float angle = Helpers::MathExtensions::FastAtan2(flat.y, flat.x) * RadiansToDegrees + _additionalAngle;
    return engine::Quat::AngleAxis(angle, engine::Vector3{0.0f, 0.0f, 1.0f});
}

void JobHandAnimation::Update()
{
    engine::Transform* point = _rotatePoint.Get();
    if (!point)
    {
        SetEnabled(false);
        return;
    }
    const Characters::Character* character = _hasCharacter ? _currentCharacter.Get() : nullptr;
    const engine::Quaternion target = character ? HandRotation(*character) : _originalRotation;
    const float speed = character ? _rotateSpeed : _returnToOriginSpeed;
    const engine::Quaternion current = point->LocalRotation();
    // A quaternion and its negation are the same rotation, hence the absolute value. Once close
    // enough, the target itself is written, so the signed comparison in TrySwitchOff can succeed
    // whichever sign the point had before.
    if (std::fabs(engine::Quat::Dot(current, target)) > SameRotationDot)
        point->SetLocalRotation(target);
    else
        point->SetLocalRotation(engine::Quat::RotateTowards(current, target, speed * engine::Time::DeltaTime()));
    TrySwitchOff();
}

void JobHandAnimation::TrySwitchOff()
{
    if (_hasCharacter)
        return;
    const engine::Transform* point = _rotatePoint.Get();
    if (!point || engine::Quat::Dot(point->LocalRotation(), _originalRotation) > SameRotationDot)
        SetEnabled(false);
}

void JobHandAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_activateWithState", _activateWithState);
    visitor("_additionalAngle", _additionalAngle);
    visitor("_rotatePoint", _rotatePoint);
    visitor("_rotateSpeed", _rotateSpeed);
    visitor("_returnToOriginSpeed", _returnToOriginSpeed);
}

} // namespace Quorvane::WorldJobs
