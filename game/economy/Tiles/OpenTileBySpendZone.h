#pragma once

#include "engine/core/Ref.h"
#include "game/economy/Tiles/CameraLookPoint.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <vector>

namespace Quorvane::CameraStuff
{
class ICameraTargetHighlighter;
}

namespace Quorvane::Progression
{
class SimpleMessageMissionData;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::Tiles
{
class WorldTile;
}

namespace Quorvane::SpendZone
{

// The progression step that opens a world tile once its spend zone is paid: the tile reveals itself and the
// camera shows the tile's look points in turn. The step never saves by itself: its group's rule does.
class OpenTileBySpendZone : public Level::Progression::ProgressTarget
{
public:
    bool IsOpened() const override { return _objectProgressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return true; }
    Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _objectProgressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override
    {
        return _objectProgressionData.UniqueObjectData();
    }
    // The opened flag, then the zone's paid counts.
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    // The opened flag only.
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void OpenFromLoadedData() override { OpenImmediate(); }
    void CompleteTarget() override { Open(); }

    // The reveal: the zone's paid counts go, the tile plays, the camera tours the look points, the step completes.
    void Open();
    // At load: the tile open at once, no sound, no camera.
    void OpenImmediate();

    SpendZones::ResourceSpendZone* SpendZone() const { return _spendZone.Get(); }
    Tiles::WorldTile* TileToOpen() const { return _tileToOpen.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnShowedImmediate() override;
    void OnShowed() override;
    void OnDestroy() override;

private:
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);

    Progression::ObjectProgressionData _objectProgressionData;
    engine::Ref<Progression::SimpleMessageMissionData> _mission;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;
    engine::Ref<Tiles::WorldTile> _tileToOpen;
    bool _cameraShowPointsInTile = false;
    std::vector<Tiles::CameraLookPoint> _points;
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _cameraTargetHighlighter;
};

} // namespace Quorvane::SpendZone
