#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Combat::PlayerSquad
{
class SoldierUpgradeZone;
class SquadChillUpgradeZoneCreator;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderSquadMemberUpgradeZone;
}

namespace Quorvane::Level::Progression
{

// The step of hiring the soldier of a hire zone: the zone comes on a frame after the step's group is shown (so the
// hire may come before the step is current) and the zones' service reporting his hire completes it. A forced
// completion hires him at level 1; a real hire has already put him in the roster.
class HireCharacterProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    bool CanSafelySkip() const override { return false; }
    // A hired soldier is shown by the squad's code, not by the step.
    void OpenFromLoadedData() override {}
    // Puts the soldier in the roster when he is not there yet (at level 1 when he was a candidate), then completes.
    void CompleteTarget() override;

    Cutscenes::CharacterProviderSquadMemberUpgradeZone* CharacterProvider() const { return _characterProvider.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its provider, or in a scene without hire zones, is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnShowed() override;
    void OnDestroy() override;

private:
    void EnableZone();
    void OnSoldierHireCompleted(Combat::PlayerSquad::SoldierUpgradeZone& zone);
    bool _disableUpgradeZoneAfterUpgrade = true;
    engine::Ref<Cutscenes::CharacterProviderSquadMemberUpgradeZone> _characterProvider;

    engine::Ref<Combat::PlayerSquad::SquadChillUpgradeZoneCreator> _squadChillUpgradeZoneCreator;
};

} // namespace Quorvane::Level::Progression
