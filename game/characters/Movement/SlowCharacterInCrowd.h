#pragma once

#include "engine/core/Ref.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Triggers
{
class CharacterTrigger;
}

namespace Quorvane::Characters
{

class Character;
class CharacterMovementBase;

// Slows the hero down among other characters: the movement speed factor eases from 1 toward
// `_minSpeedMultiplier` as the characters inside his crowd trigger reach `_charactersToReachMinSpeed`. With
// teammates ignored (raids) only the enemies of his team count. The hero himself never counts.
class SlowCharacterInCrowd
{
public:
    static constexpr float DEFAULT_SPEED_MULTIPLIER = 1.0f;

    SlowCharacterInCrowd() = default;
    SlowCharacterInCrowd(const SlowCharacterInCrowd&) = delete;
    // Copies the designer's tuning only (a prefab being cloned); the state and subscriptions stay.
    SlowCharacterInCrowd& operator=(const SlowCharacterInCrowd& other);
    ~SlowCharacterInCrowd();

    // The trigger may be missing: then nobody is ever counted.
    void Construct(Character& owner, Triggers::CharacterTrigger* crowdTrigger);
    // Listens to the trigger's enters and exits.
    void Initialize();
    // Eases the factor toward the target at `_multiplierChangeSpeed` per second. [Units: s]
    void Update(float deltaTime);
    // Recounts who is inside now.
    void SetIgnoreTeammates(bool value);

    int EnteredCharactersCount() const { return _enteredCharactersCount; }
    float CurrentMultiplier() const { return _currentMultiplier; }
    float TargetMultiplier() const { return _targetMultiplier; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    bool Counts(const Character& character) const;
    void OnCharacterEntered(Character& character);
    void OnCharacterExited(Character& character);
    void RecalculateTarget();

    float _minSpeedMultiplier = 0.5f;
    int _charactersToReachMinSpeed = 4;
    float _multiplierChangeSpeed = 2.0f;
    float _currentMultiplier = DEFAULT_SPEED_MULTIPLIER;
    float _targetMultiplier = DEFAULT_SPEED_MULTIPLIER;
    engine::Ref<Character> _owner;
    engine::Ref<CharacterMovementBase> _characterMovement;
    engine::Ref<Triggers::CharacterTrigger> _crowdTrigger;
    int _enteredCharactersCount = 0;
    bool _ignoreTeammates = false;
    bool _subscribed = false;
};

} // namespace Quorvane::Characters
