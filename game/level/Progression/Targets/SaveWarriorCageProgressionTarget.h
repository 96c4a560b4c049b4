#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Combat::PlayerSquad
{
class GlobalPlayerSquadData;
class SoldierUpgradeZone;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Environment::Raid
{
class RaidGates;
class SaveWarriorZone;
} // namespace Quorvane::Environment::Raid

namespace Quorvane::Progression
{
}

namespace Quorvane::Level::Progression
{

// The step of freeing and hiring a caged warrior. His hire completes it (even before it is current); the optional
// gates close behind the hero while it is active and open at its completion. A warrior already in the roster has
// no cage: the zone goes away at the start, the camera does not fly to the step and the step completes a frame
// after it becomes active.
class SaveWarriorCageProgressionTarget final
    : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    // The warrior zone's position.
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return false; }
    // A done step hides itself.
    void OpenFromLoadedData() override;
    // Opens the gates, if any, then completes.
    void CompleteTarget() override;

    Environment::Raid::SaveWarriorZone* WarriorZone() const { return _saveWarriorZone.Get(); }
    // Whether the warrior was not in the roster at the start.
    bool WarriorSpawned() const { return _warriorSpawned; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its warrior zone is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    void OnWarriorHired(Combat::PlayerSquad::SoldierUpgradeZone& zone);
    engine::Ref<Environment::Raid::SaveWarriorZone> _saveWarriorZone;
    engine::Ref<Environment::Raid::RaidGates> _optionalBlockGates;

    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    bool _warriorSpawned = false;
};

} // namespace Quorvane::Level::Progression
