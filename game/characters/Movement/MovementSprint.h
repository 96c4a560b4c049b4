#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Animations/CurvedAnimationT.h"
#include "game/core/Events/NonAllocEvent.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{

class Character;
class CharacterDirectionMovement;
class MovementData;

// The hero's automatic sprint: after `_timeToStartSprint` of steady full-speed movement the movement speed
// eases up to the ratio of the sprint data's forward speed to the normal one; any stop condition eases it back
// to 1. The factor goes into the movement speed multiplier under this object.
class MovementSprint
{
public:
    static constexpr float DEFAULT_MULTIPLIER = 1.0f;

    MovementSprint() = default;
    MovementSprint(const MovementSprint&) = delete;
    // Copies the designer's tuning only (a prefab being cloned); the state and subscribers stay.
    MovementSprint& operator=(const MovementSprint& other);

    void Construct(CharacterDirectionMovement& directionMovement, Character& character);
    // The factor back at 1 (eased over the sprint deceleration time), the sprint ratio taken from the data.
    void Initialize(MovementData* defaultMovementData, MovementData* sprintMovementData);
    // New data during play: the sprint ratio follows it (a running sprint eases to the new ratio over the sprint
    // AccelerationTime); the factor already put on the movement stays until eased.
    void SetMovementData(MovementData* defaultMovementData, MovementData* sprintMovementData);
    // Before the movement's move step; eases the factor, then stops or starts the sprint. [Units: s]
    void Update(float deltaTime);

    bool IsSprinting() const { return _isSprinting; }
    // Off: the sprint ends on the next update and never starts.
    bool CanSprint() const { return _canSprint; }
    void SetCanSprint(bool value) { _canSprint = value; }
    // The factor the sprint currently puts on the movement speed.
    float CurrentMultiplier() const { return _currentMultiplier; }
    float SprintingMultiplier() const { return _sprintingMultiplier; }
    // Steady movement needed before the sprint starts. [Units: s]
    float TimeToStartSprint() const { return _timeToStartSprint; }

    Helpers::NonAllocEvent<> SprintStarted;
    Helpers::NonAllocEvent<> SprintEnded;

    void Reflect(engine::FieldVisitor& visitor);

private:
    // Sprint forward speed over the default one; 1 without both or without a default speed.
    static float SprintRatio(const MovementData* defaultMovementData, const MovementData* sprintMovementData);
    bool ShouldStop();
    void StopSprinting();
    void StartSprinting();
    void AnimateToward(float target, float time);
    void SetAnimatorSprinting(bool isSprinting);

    float _maxAngleDeviationPerFrame = 30.0f;
    float _minMagnitudeToSprint = 0.9f;
    float _timeToStartSprint = 0.0f;
    Helpers::CurvedAnimationT _multiplierAnimation;
    float _currentMultiplier = DEFAULT_MULTIPLIER;
    float _sprintingMultiplier = DEFAULT_MULTIPLIER;
    float _startMultiplier = DEFAULT_MULTIPLIER;
    float _targetMultiplier = DEFAULT_MULTIPLIER;
    engine::Ref<MovementData> _defaultMovementData;
    engine::Ref<MovementData> _sprintMovementData;
    engine::Ref<CharacterDirectionMovement> _directionMovement;
    engine::Ref<Character> _character;
    bool _isSprinting = false;
    bool _canSprint = true;
    engine::Vector3 _lastFrameDirection{0.0f};
    float _passedTime = 0.0f;
};

} // namespace Quorvane::Characters
