/*
 * Drives a head bone through a cycle of three states: wait and search, look at a target, turn back
 * to rest. AfterAnimationUpdate runs the current state, while search hits, bumps and outside calls
 * all enter the look through SetLookTarget, which can cut into any state. The look and the return
 * share one damped angle and its speed, so a change between them does not make the head jump.
 * Initialize has to run first, since it records the parent and the rest rotation that the turn is
 * built on.
 */
#include "game/characters/Animation/HeadLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/IPositionProvider.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/core/Helpers/VectorExtensions.h"

#include <cmath>
#include <span>

namespace Quorvane::Characters
{

std::array<engine::Collider*, HeadLookAt::DetectedCollidersCount> HeadLookAt::_detectedColliders{};

namespace
{
// How close to straight the head must come back before it looks around again. [Units: degrees]
constexpr float IdleAngleTolerance = 0.01f;
} // namespace

void HeadLookAt::SetNewCharacter(Character& character)
{
    _character.Reset(&character);
}

void HeadLookAt::Initialize()
{
    if (engine::Transform* head = _head.Get())
    {
        _headParent.Reset(head->Parent());
        // Has to be read while the head is unturned; a later read would take a turned head for the
        // rest pose.
        _originalHeadRotation = head->LocalRotation();
    }
    _currentLookAngle = 0.0f;
    _lookAtTime = Helpers::VectorExtensions::AsRandomRange(_lookAtTimeRange);
    if (_character && !_subscribed)
    {
        _character->Bumped.Subscribe(this, &HeadLookAt::OnCharacterBumped);
        _subscribed = true;
    }
}

void HeadLookAt::SetLookTarget(IPositionProvider& lookTarget, float lookTime)
{
    _lookTarget.Reset(&lookTarget);
    _lookAtTime = lookTime;
    SetNewState(LookAtState::LookAtTarget);
}

void HeadLookAt::SetNewState(LookAtState state)
{
    _currentState = state;
    // Searching and looking count on the same timer, so each state has to start it from zero.
    _passedTime = 0.0f;
}

bool HeadLookAt::TryFindNewLookTarget(IPositionProvider*& lookTarget)
{
    lookTarget = nullptr;
    const engine::Transform* head = _head.Get();
    if (!head)
        return false;
    // The first count slots belong to this search; those beyond may still hold pointers from an
    // earlier one, perhaps by another head.
    const int count =
        engine::Physics::OverlapSphere(head->Position(), _searchRadius,
                                       std::span<engine::Collider*>(_detectedColliders), _interestingStuffLayer.value);
    const engine::GameObject* own = _character ? &_character->GetGameObject() : nullptr;
    for (int i = 0; i < count; ++i)
    {
        engine::Collider* collider = _detectedColliders[static_cast<std::size_t>(i)];
        if (!collider || &collider->GetGameObject() == own)
            continue;
        auto* provider = collider->GetComponent<IPositionProvider>();
        if (!provider)
            continue;
        const float angle = LookAngleFor(provider->Position());
        // The angle is tested here but clamped during a look: at the default limits, something at
        // 75 degrees is passed over, while a watched target that moves there holds the head at 60.
        if (angle < _minAngle || angle > _maxAngle)
            continue;
        lookTarget = provider;
        return true;
    }
    return false;
}

float HeadLookAt::LookAngleFor(const engine::Vector3& worldPosition) const
{
    const engine::Transform* parent = _headParent.Get();
    // Measuring in the parent's space keeps the head's own turn from feeding back into the angle.
    // Without a parent the world position and axes stand in.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    if (local.x == 0.0f && local.z == 0.0f)
        return 0.0f;
    // With x as the first argument the angle runs from +z: a local point (1, 0, 1) gives about 45
    // degrees and (-1, 0, 1) about -45.
    return Helpers::MathExtensions::FastAtan2(local.x, local.z) * engine::Mathf::Rad2Deg;
}

engine::Quaternion HeadLookAt::RotateCurrentAngleToTarget(float angle)
{
    _currentLookAngle =
        engine::Mathf::SmoothDamp(_currentLookAngle, angle, _velocity, _smoothTime, engine::Time::DeltaTime());
    // The turn stands on the left, so it is about the parent's vertical axis, on top of the
    // authored rest rotation.
    return engine::Quat::AngleAxis(_currentLookAngle, engine::Vector3{0.0f, 1.0f, 0.0f}) * _originalHeadRotation;
}

void HeadLookAt::OnCharacterBumped(Character&, const engine::Vector3&, const engine::Vector3&,
                                   IPositionProvider* bumpSender)
{
    // A bump without a sender leaves the current look or search as it is.
    if (bumpSender)
        SetLookTarget(*bumpSender, _lookAtTimeRange.y);
}

void HeadLookAt::AfterAnimationUpdate()
{
    engine::Transform* head = _head.Get();
    if (!head)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    switch (_currentState)
    {
    case LookAtState::SearchingForNewTarget:
    {
        // The bone is not written while searching, so the head shows the animated pose.
        _passedTime += deltaTime;
        if (_passedTime < _timeBetweenSearchingForNewTargets)
            return;
        // Reset even when nothing is found, so that a fruitless search costs one query per
        // interval instead of one per frame.
        _passedTime = 0.0f;
        IPositionProvider* found = nullptr;
        if (TryFindNewLookTarget(found))
            SetLookTarget(*found, Helpers::VectorExtensions::AsRandomRange(_lookAtTimeRange));
        return;
    }
    case LookAtState::LookAtTarget:
    {
        // A target destroyed meanwhile ends the look as if it had walked away.
        const IPositionProvider* target = _lookTarget.Get();
        // The zero position is a filler for a missing target: the angle is then 0, and the test of
        // target below ends the look before the distance is measured.
        const engine::Vector3 targetPosition = target ? target->Position() : engine::Vector3{0.0f};
        const float angle = target ? engine::Mathf::Clamp(LookAngleFor(targetPosition), _minAngle, _maxAngle) : 0.0f;
        head->SetLocalRotation(RotateCurrentAngleToTarget(angle));
        _passedTime += deltaTime;
        if (!target || _passedTime >= _lookAtTime ||
            engine::Vec::Distance(targetPosition, head->Position()) >= _distanceToStopLookAt)
            SetNewState(LookAtState::ReturnToIdle);
        return;
    }
    case LookAtState::ReturnToIdle:
        head->SetLocalRotation(RotateCurrentAngleToTarget(0.0f));
        // Damping nears 0 ever more slowly, so waiting for exactly 0 could hold up the next search
        // for long.
        if (std::abs(_currentLookAngle) <= IdleAngleTolerance)
            SetNewState(LookAtState::SearchingForNewTarget);
        return;
    }
}

void HeadLookAt::OnDestroy()
{
    if (_subscribed && _character)
        _character->Bumped.UnsubscribeAll(this);
    _subscribed = false;
}

void HeadLookAt::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_head", _head);
    visitor("_distanceToStopLookAt", _distanceToStopLookAt);
    visitor("_lookAtTimeRange", _lookAtTimeRange);
    visitor("_smoothTime", _smoothTime);
    visitor("_minAngle", _minAngle);
    visitor("_maxAngle", _maxAngle);
    visitor("_timeBetweenSearchingForNewTargets", _timeBetweenSearchingForNewTargets);
    visitor("_searchRadius", _searchRadius);
    visitor("_interestingStuffLayer", _interestingStuffLayer);
}

} // namespace Quorvane::Characters
