#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Level::Progression
{

// The step of a given character's death: done a moment after he dies, or at once when he is dead already when the
// step becomes active. Its opened flag is never set, so in a scene that saves the step is played again at the next
// load, where its character stands alive again.
class KillCharacterProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    KillCharacterProgressionTarget() : ProgressTargetWithRecord("_progressionData", "_mission") {}

    // The character's position.
    engine::Vector3 LookShowPosition() const override;
    // False for a dead character; else true while his component is on, or else while his object is active.
    bool CanSafelySkip() const override;
    void OpenFromLoadedData() override {}
    // Kills a living character that is on and active, then completes; a living character that is off or inactive
    // can't be killed: an error is logged and nothing else happens.
    void CompleteTarget() override;

    Characters::Character* Character() const { return _character.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its character is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    void OnCharacterDied(Combat::Health::IDamageable& damageable);
    engine::Ref<Characters::Character> _character;
    // [Units: s]
    float _delayBeforeComplete = 2.0f;
};

} // namespace Quorvane::Level::Progression
