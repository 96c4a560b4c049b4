/*
 * Carries a progression step from a paid spend zone to an opened variant. Construction hands the
 * zone its services; initialisation builds the flat variant list, subscribes to the zone's payment
 * event and switches the targets off. Payment then leads to StartSelection, and a later Open
 * finishes the step. The saved variant number is an index into _openVisualsData, so reordering the
 * targets or their looks changes what an existing save opens. LoadSavedData has to run before
 * OpenFromLoadedData, which reads the number it restored.
 */
#include "game/economy/Openers/WorldOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

#include <utility>

namespace Quorvane::WorldJobs::Openers
{

// Tries the most exact point first: the interaction zone's target point, then the spend zone's own
// position, and the opener's position when there is no zone at all.
engine::Vector3 WorldOpener::LookShowPosition() const
{
    const SpendZones::ResourceSpendZone* zone = _spendZone.Get();
    if (!zone)
        return GetTransform().Position();
    if (const InteractionZones::InteractionZone* interaction = zone->InteractionZone())
        return interaction->GetWorldTargetPoint();
    return zone->GetTransform().Position();
}

Progression::MissionData* WorldOpener::Mission() const
{
    return _mission.Get();
}

void WorldOpener::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                                Progression::LevelProgression&,
                                engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    // The checks come before anything is stored or handed on. The dereferences below rely on
    // ThrowMisconfigured not returning.
    if (!_spendZone)
        Helpers::ThrowMisconfigured(*this, "WorldOpener", "has no _spendZone");
    const Core::SaveLoad::UniqueObjectData* uniqueData = _objectProgressionData.UniqueObjectData();
    if (!uniqueData)
        Helpers::ThrowMisconfigured(*this, "WorldOpener", "has no unique object data in its progression data");
    if (!saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "WorldOpener", "was constructed without a save system");
    // Stored before the zone is constructed, because the std::move in that call may leave the
    // parameter empty.
    _saveLoadSystem = saveLoadSystem;
    // The zone's save keys start with the opener's unique name.
    _spendZone->Construct(std::move(resourceCreator), std::move(saveLoadSystem), *uniqueData);
}

void WorldOpener::OnInitialized()
{
    // A second pass would subscribe to AllResourcesSpent again, and one payment would then start
    // the selection twice.
    if (_initialized)
        return;
    _initialized = true;
    PopulateOpenDataAndVisuals();
    _spendZone->Initialize();
    for (const auto& target : _openTargetVariants)
        if (target)
            target->Initialize();
    _spendZone->AllResourcesSpent.Subscribe(this, &WorldOpener::OnAllResourcesSpent);
    // The targets go dark only after their own Initialize has run; from here on a preview or Open
    // switches one back on.
    for (const auto& target : _openTargetVariants)
        if (target)
            target->SetObjectActive(false);
}

// Rebuilds both lists in step, so entry i of _possibleVisuals is the look of entry i of
// _openVisualsData. With two targets offering 2 and 3 looks, indices 0 and 1 belong to the first
// and 2 to 4 to the second, so index 3 is look 1 of the second target. Empty target slots take up
// no index.
void WorldOpener::PopulateOpenDataAndVisuals()
{
    _openVisualsData.clear();
    _possibleVisuals.clear();
    for (const auto& ref : _openTargetVariants)
    {
        OpenTarget* target = ref.Get();
        if (!target)
            continue;
        const int count = target->SubVisualsCount();
        for (int index = 0; index < count; ++index)
        {
            // A job's look data is read afresh: its validator may have changed it.
            engine::Ref<StaticOpenVisualData> data(target->GetStaticVisualData(index));
            _openVisualsData.push_back(VisualToOpen{engine::Ref<IVisualOpenable>(target), index, data});
            _possibleVisuals.push_back(data);
        }
    }
}

void WorldOpener::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _objectProgressionData.LoadAllData(saveLoadSystem);
    _spendZone->LoadSavedResourcesData();
    // Dereferenced without a check: OnConstructed has already refused an opener without unique
    // data.
    const Core::SaveLoad::UniqueObjectData& uniqueData = *_objectProgressionData.UniqueObjectData();
    for (const auto& target : _openTargetVariants)
        if (target)
            target->LoadAdditionalData(uniqueData, saveLoadSystem);
}

void WorldOpener::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    // Writes the opener's own data and then each target's, with the same unique data that
    // LoadSavedData reads them by. The spend zone is not written here.
    _objectProgressionData.SaveAllData(saveLoadSystem);
    const Core::SaveLoad::UniqueObjectData& uniqueData = *_objectProgressionData.UniqueObjectData();
    for (const auto& target : _openTargetVariants)
        if (target)
            target->SaveAdditionalData(uniqueData, saveLoadSystem);
}

void WorldOpener::OpenFromLoadedData()
{
    int variant = _objectProgressionData.VisualIndex();
    const int count = static_cast<int>(_openVisualsData.size());
    // A saved variant 4 in a list of 3 becomes 0, while a saved 2 is kept. With an empty list even
    // 0 is out of range, so Open logs its own error and opens nothing.
    if (variant < 0 || variant >= count)
    {
        // The scene changed since the save: its variant no longer exists.
        engine::Log::WarningF("WorldOpener '{}' loaded variant {} of {}; it opens variant {}", UniqueObjectName(),
                              variant, count, DEFAULT_VARIANT_INDEX);
        variant = DEFAULT_VARIANT_INDEX;
    }
    Open(variant);
    // Open has already called the ordinary HideInteractionZone; the immediate form follows because
    // this step was opened in an earlier session.
    _spendZone->HideInteractionZoneImmediate();
}

void WorldOpener::OnAllResourcesSpent(SpendZones::ResourceSpendZone&)
{
    StartSelection();
}

void WorldOpener::StartSelection()
{
    // The step counts as opened before a choice is made; Open later replaces this index with the
    // chosen one.
    _objectProgressionData.SetVisualIndex(DEFAULT_VARIANT_INDEX);
    _objectProgressionData.SetIsOpened(true);
    // Saved at once, so that quitting during the choice opens variant 0 at the next load.
    if (Core::SaveLoad::ISaveLoadSystem* saveLoadSystem = _saveLoadSystem.Get())
        SaveAllData(*saveLoadSystem);
    // Cleared only after the opened state has been saved. In the reverse order, an interruption
    // between the two could lose the payment with nothing opened for it.
    _spendZone->ClearAllSavedData();
    _spendZone->HideInteractionZone();
    // Rebuilt right before the event, so that listeners receive a list whose indices match those
    // VisualizeVariant and Open will use.
    PopulateOpenDataAndVisuals();
    SelectionsStarted.Raise(*this, _possibleVisuals);
}

bool WorldOpener::IsInList(int visualId, const char* operation) const
{
    const int count = static_cast<int>(_openVisualsData.size());
    // The range test has to come first, since it guards the element access: with 5 entries, 0 to 4
    // go on to the target check, while -1 and 5 stop here. An entry whose target is not set is
    // refused as well.
    if (visualId >= 0 && visualId < count && _openVisualsData[static_cast<std::size_t>(visualId)].Target)
        return true;
    engine::Log::ErrorF("WorldOpener '{}' cannot {} variant {}: it offers {}", UniqueObjectName(), operation, visualId,
                        count);
    return false;
}

void WorldOpener::VisualizeVariant(int visualId)
{
    if (!IsInList(visualId, "preview"))
        return;
    // The previous preview may belong to another target, so all of them are switched off, not just
    // the chosen one. A preview leaves the progression data and _selectedVariant alone.
    for (const auto& target : _openTargetVariants)
        if (target)
            target->SetObjectActive(false);
    const VisualToOpen& entry = _openVisualsData[static_cast<std::size_t>(visualId)];
    IVisualOpenable& target = *entry.Target;
    // The look is picked while the target is still off, so it appears with the right variant
    // already active.
    target.ActivateVariant(entry.VisualIndex);
    target.SetObjectActive(true);
    if (SpawnAnimations::SpawnAnimation* animation = target.SpawnAnimation())
        animation->Show();
    VisualizedVariant.Raise(*this, visualId);
}

void WorldOpener::Open(int visualId)
{
    if (!IsInList(visualId, "open"))
        return;
    _spendZone->HideInteractionZone();
    const VisualToOpen& entry = _openVisualsData[static_cast<std::size_t>(visualId)];
    IVisualOpenable& target = *entry.Target;
    target.SetObjectActive(true);
    target.ActivateVariant(entry.VisualIndex);
    _objectProgressionData.SetIsOpened(true);
    _objectProgressionData.SetVisualIndex(visualId);
    _selectedVariant = visualId;
    // Both events come after the state is updated, so a listener already reads IsOpened as true
    // and SelectedVariant as the new index. Completion is reported last, once OpenedNew listeners
    // have had the target.
    OpenedNew.Raise(target);
    InvokeCompleted();
}

void WorldOpener::MarkAsOpenedVariant(int variantIndex)
{
    _objectProgressionData.SetIsOpened(true);
    _objectProgressionData.SetVisualIndex(variantIndex);
}

IWorldOpenerSelection& IWorldOpenerSelection::Of(WorldOpener& opener)
{
    // The conversion needs WorldOpener as a complete type, which a forward declaration would not
    // give.
    return opener;
}

CameraStuff::LookData WorldOpener::LookSelectVisualPosition() const
{
    CameraStuff::LookData look;
    // A custom look position wins over the targets. Otherwise only the first target slot is
    // considered: if it is empty, the opener's own position is used even when later slots are
    // filled.
    if (const engine::Transform* custom = _customLookPosition.Get())
        look.Position = custom->Position();
    else if (!_openTargetVariants.empty() && _openTargetVariants.front())
        look.Position = _openTargetVariants.front()->Position();
    else
        look.Position = GetTransform().Position();
    // The offset is added whichever source was chosen: a position of (1, 0, 2) with an offset of
    // (0, 3, 0) gives (1, 3, 2).
    look.Position = look.Position + _additionalCameraOffset;
    look.FovData = _customFovData;
    return look;
}

void WorldOpener::OnShowedImmediate()
{
    _spendZone->ShowInteractionZoneImmediate();
}

void WorldOpener::OnShowed()
{
    _spendZone->ShowInteractionZone();
}

void WorldOpener::Reflect(engine::FieldVisitor& visitor)
{
    // The base step's fields are visited first. The flat lists, _selectedVariant and _initialized
    // are left out, as they are filled in at run time.
    Level::Progression::ProgressTarget::Reflect(visitor);
    visitor("_objectProgressionData", _objectProgressionData);
    visitor("_mission", _mission);
    visitor("_spendZone", _spendZone);
    visitor("_openTargetVariants", _openTargetVariants);
    visitor("_customFovData", _customFovData);
    visitor("_customLookPosition", _customLookPosition);
    visitor("_additionalCameraOffset", _additionalCameraOffset);
}

} // namespace Quorvane::WorldJobs::Openers
