#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Camera/LookData.h"
#include "game/economy/Openers/Contracts/IWorldOpenerSelection.h"
#include "game/level/Progression/Contracts/ObjectWithVisualProgressionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <string>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane
{
class OpenTarget;
}

namespace Quorvane::CameraStuff
{
class LocalFOVData;
}

namespace Quorvane::Progression
{
class SimpleMessageMissionData;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
}

namespace Quorvane::WorldJobs::Openers
{

class IVisualOpenable;

// The progression step that turns a paid spend zone into something new: a building, a worker, a job. Its
// targets offer variants, numbered in one flat list (the targets in order, each one's looks in order). Once the
// zone is paid, the opener is saved as opened with variant 0, hides the zone and raises SelectionsStarted; the
// selection screen previews variants and opens the chosen one, which completes the step.
class WorldOpener : public Level::Progression::ProgressTarget, public IWorldOpenerSelection
{
public:
    struct VisualToOpen
    {
        engine::Ref<IVisualOpenable> Target;
        // The variant within that target.
        int VisualIndex = 0;
        engine::Ref<StaticOpenVisualData> VisualData;
    };

    using VisualsList = IWorldOpenerSelection::VisualsList;
    using SelectionsEvent = IWorldOpenerSelection::SelectionsEvent;
    using VariantEvent = engine::Event<WorldOpener&, int>;
    using OpenedEvent = engine::Event<IVisualOpenable&>;

    static constexpr int DEFAULT_VARIANT_INDEX = 0;

    bool IsOpened() const override { return _objectProgressionData.IsOpened(); }
    engine::Vector3 LookShowPosition() const override;
    bool CanSafelySkip() const override { return true; }
    Progression::MissionData* Mission() const override;
    std::string EventContext() const override { return _objectProgressionData.EventContext(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override
    {
        return _objectProgressionData.UniqueObjectData();
    }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) override;
    void OpenFromLoadedData() override;
    // Opens variant 0 with no selection.
    void CompleteTarget() override { Open(DEFAULT_VARIANT_INDEX); }

    // The reaction to the paid zone; also called by components that drive an opener outside a progression.
    void StartSelection();
    // Previews one variant of the flat list; an index outside it logs an error and changes nothing.
    void VisualizeVariant(int visualId);
    // Applies one variant of the flat list and completes the step; an index outside it logs an error and
    // changes nothing.
    void Open(int visualId);
    // The opened flag and the variant in memory, nothing else.
    void MarkAsOpenedVariant(int variantIndex);

    SpendZones::ResourceSpendZone* SpendZone() const { return _spendZone.Get(); }
    const std::vector<engine::Ref<OpenTarget>>& AllOpenTargetVariants() const { return _openTargetVariants; }
    const std::string& UniqueObjectName() const { return _objectProgressionData.UniqueName(); }
    CameraStuff::LookData LookSelectVisualPosition() const override;
    Level::Progression::ProgressTarget& SelectionStep() override { return *this; }
    const VisualsList& PossibleVisuals() const { return _possibleVisuals; }
    const std::vector<VisualToOpen>& OpenVisualsData() const { return _openVisualsData; }
    // -1 until Open.
    int SelectedVariant() const { return _selectedVariant; }
    int VisualIndex() const { return _objectProgressionData.VisualIndex(); }

    // SelectionsStarted comes with IWorldOpenerSelection.
    VariantEvent VisualizedVariant;
    OpenedEvent OpenedNew;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnShowedImmediate() override;
    void OnShowed() override;

private:
    void PopulateOpenDataAndVisuals();
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);
    bool IsInList(int visualId, const char* operation) const;

    Progression::ObjectWithVisualProgressionData _objectProgressionData;
    engine::Ref<Progression::SimpleMessageMissionData> _mission;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;
    std::vector<engine::Ref<OpenTarget>> _openTargetVariants;
    engine::Ref<CameraStuff::LocalFOVData> _customFovData;
    engine::Ref<engine::Transform> _customLookPosition;
    engine::Vector3 _additionalCameraOffset{0.0f};
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    std::vector<VisualToOpen> _openVisualsData;
    VisualsList _possibleVisuals;
    int _selectedVariant = -1;
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs::Openers
