#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::Level::Progression
{

// The progression step of paying a spend zone in full. The zone takes payments from the moment the step's group is
// shown, so the step may complete before it is the current one; its partial payments are saved under the step's
// unique name and removed when it completes.
class BringItemProgressionTarget : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    // The record, then the zone's paid counts.
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void OpenFromLoadedData() override;
    // Clears the zone's saved payments and hides it; not guarded.
    void CompleteTarget() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its zone, or without the unique name the zone saves under, is a configuration error.
    void OnInitialized() override;
    void OnBecameActiveTarget() override { ShowZone(); }
    void OnShowed() override { ShowZone(); }
    void OnDestroy() override;

private:
    bool _hideSpendZoneVisual = false;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;

    void ShowZone();
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);
};

} // namespace Quorvane::Level::Progression
