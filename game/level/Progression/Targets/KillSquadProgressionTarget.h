#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Progression
{
}

namespace Quorvane::Level::Progression
{

// The step of wiping out a squad. It listens from the scene's start, so a squad wiped out while the step is shown
// completes it even before it is current; one wiped out while the step is hidden never does.
class KillSquadProgressionTarget final
    : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    // A done step hides itself.
    void OpenFromLoadedData() override;
    // Kills the squad's soldiers still standing, from the last to the first (not its leader), then completes.
    void CompleteTarget() override;

    Combat::CombatSquad* SquadToKill() const { return _squadToKill.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its squad is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnDestroy() override;

private:
    void OnWholeSquadDied(Combat::CombatSquad& squad);
    engine::Ref<Combat::CombatSquad> _squadToKill;
};

} // namespace Quorvane::Level::Progression
