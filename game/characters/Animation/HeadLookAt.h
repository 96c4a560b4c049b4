#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "game/characters/Characters/Contracts/ICharacterDataUser.h"

#include <array>

namespace engine
{
class Collider;
class Transform;
} // namespace engine

namespace Quorvane::Characters
{

class IPositionProvider;

// The add-on that turns a character's head toward what interests it, after the pose: once a second it looks
// around (`_searchRadius`, `_interestingStuffLayer`) for something in front within the turn limits and watches
// it for a random while, or until it is `_distanceToStopLookAt` away; then the head turns back and the search
// goes on. A bump turns it to the bumper for the longest while; dialogs and cut-scenes aim it by
// `SetLookTarget`. Dialogs and cut-scenes find it through the character's look.
class HeadLookAt : public engine::Component, public ICharacterDataUser
{
public:
    enum class LookAtState
    {
        SearchingForNewTarget = 0,
        LookAtTarget = 1,
        ReturnToIdle = 2,
    };

    void SetNewCharacter(Character& character) override;
    // Takes the head's parent and authored rotation as its rest, draws a look time and listens to bumps (once).
    void Initialize() override;
    void OnLogicEnabled() override { SetEnabled(true); }
    void OnLogicDisabled() override { SetEnabled(false); }

    // Watches the target for `lookTime` seconds from now, from whatever state. [Units: s]
    void SetLookTarget(IPositionProvider& lookTarget, float lookTime);
    void SetNewState(LookAtState state);
    // The first thing in reach, not the character itself, that has a position and lies within the turn limits.
    bool TryFindNewLookTarget(IPositionProvider*& lookTarget);
    // Where a point lies from the head's parent, about its vertical: 0 straight ahead (+z), positive toward +x;
    // 0 straight above or below. [Units: degrees]
    float LookAngleFor(const engine::Vector3& worldPosition) const;
    // One frame of the head's turn toward `angle`: the head's local rotation for it. [Units: degrees]
    engine::Quaternion RotateCurrentAngleToTarget(float angle);
    // Looks at the bumper for the longest look time.
    void OnCharacterBumped(Character& character, const engine::Vector3& bumpOrigin, const engine::Vector3& bumpVelocity,
                           IPositionProvider* bumpSender);

    LookAtState CurrentState() const { return _currentState; }
    IPositionProvider* LookTarget() const { return _lookTarget.Get(); }
    float CurrentLookAngle() const { return _currentLookAngle; }
    float LookAtTime() const { return _lookAtTime; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    static constexpr int DetectedCollidersCount = 16;

    engine::Ref<engine::Transform> _head;
    float _distanceToStopLookAt = 4.0f;              // [Units: wu]
    engine::Vector2 _lookAtTimeRange{1.0f, 5.0f};    // [Units: s] minimum, maximum
    float _smoothTime = 0.8f;                        // [Units: s]
    float _minAngle = -60.0f;                        // [Units: degrees]
    float _maxAngle = 60.0f;                         // [Units: degrees]
    float _timeBetweenSearchingForNewTargets = 1.0f; // [Units: s]
    float _searchRadius = 2.0f;                      // [Units: wu]
    engine::LayerMask _interestingStuffLayer;

    float _velocity = 0.0f;
    float _currentLookAngle = 0.0f;
    engine::Quaternion _originalHeadRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<Character> _character;
    engine::Ref<engine::Transform> _headParent;
    engine::Ref<IPositionProvider> _lookTarget;
    float _passedTime = 0.0f;
    float _lookAtTime = 0.0f;
    LookAtState _currentState = LookAtState::SearchingForNewTarget;
    bool _subscribed = false;

    // Scratch for the search's overlap query, shared by every head on the main thread; read only within a call.
    static std::array<engine::Collider*, DetectedCollidersCount> _detectedColliders;
};

} // namespace Quorvane::Characters
