#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Progression
{
class SimpleMessageMissionData;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::Combat
{
} // namespace Quorvane::Combat

namespace Quorvane
{

// The progression step of completing a raid at least once. While it is the active step its raid is the mission
// raid the world map offers; one frame after each activation it looks whether the raid was already completed (a
// raid played in its own scene is seen when this scene loads again). Completing it counts the raid as done when
// it was not, and makes the world map available to the player.
class CompleteRaidProgressTarget : public Level::Progression::ProgressTarget
{
public:
    bool IsOpened() const override { return _progressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return false; }
    Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _progressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return _progressionData.UniqueObjectData(); }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    // Its object goes away.
    void OpenFromLoadedData() override;
    // Counts the raid as completed when it was not yet, makes the map available, records it opened, switches its
    // object off (ending a pending check) and completes.
    void CompleteTarget() override;

    Core::Raids::StaticRaidData* RaidToComplete() const { return _raidToComplete.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its raid is a configuration error.
    void OnInitialized() override;
    // Its object comes on, its raid becomes the mission raid and the check is started for the next frame.
    void OnBecameActiveTarget() override;

private:
    Progression::ObjectProgressionData _progressionData;
    engine::Ref<Progression::SimpleMessageMissionData> _missionData;
    engine::Ref<Core::Raids::StaticRaidData> _raidToComplete;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    engine::Ref<Map::IGlobalMap> _globalMap;

    void CheckRaidCompleted();
};

} // namespace Quorvane
