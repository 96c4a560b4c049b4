#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Combat::PlayerSquad
{
class PlayerSquadCharacterMemberDataHolder;
class SquadChillUpgradeZoneCreator;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderSquadMemberUpgradeZone;
}

namespace Quorvane::Level::Progression
{

// The step of upgrading a given soldier once: a frame after the step's group is shown the soldier stands at the
// step's place (if asked), may be given the experience his upgrade needs, and his zone comes on; the zones'
// service reporting his upgrade completes the step. A forced completion upgrades him itself; after a real upgrade
// it changes nothing more.
class UpgradeCharacterProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    bool CanSafelySkip() const override { return false; }
    void OpenFromLoadedData() override {}
    // Upgrades the soldier to his node's first variant when he is still on the node he had at the start, then
    // completes.
    void CompleteTarget() override;

    Cutscenes::CharacterProviderSquadMemberUpgradeZone* CharacterProvider() const { return _characterProvider.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its provider, or in a scene without upgrade zones, is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnShowed() override;
    void OnDestroy() override;

private:
    void EnableCharacter();
    void OnUpgradeCompleted(Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder& soldier);
    bool _autoAddExpirienceForUpgrade = false;
    bool _disableUpgradeZoneAfterUpgrade = true;
    bool _teleportToCurrentPoint = true;
    engine::Ref<Cutscenes::CharacterProviderSquadMemberUpgradeZone> _characterProvider;

    engine::Ref<Combat::PlayerSquad::SquadChillUpgradeZoneCreator> _squadChillUpgradeZoneCreator;
    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _startProgressData;
};

} // namespace Quorvane::Level::Progression
