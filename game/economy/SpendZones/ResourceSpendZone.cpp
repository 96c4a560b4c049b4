/*
 * Turns the time a character spends working in the interaction zone into payments, and each
 * payment into an applied unit. The job callback lets time build up to one interval, then tries a
 * carried item first and the inventory second. Items taken as real objects go to the mover, and
 * its landing callback applies the unit; the many-items mode applies it directly. Both routes meet
 * in ApplyUnit, which reports the unit and decides on completion. Update is switched on only while
 * items fly or a loaded, fully paid zone waits to complete.
 */
#include "game/economy/SpendZones/ResourceSpendZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"

#include <algorithm>

namespace Quorvane::SpendZones
{

using Characters::Character;
using WorldResources::WorldResource;
using WorldResources::WorldResourceType;

namespace
{
// The scale of an item settled at a panel icon, which it turns in for one flight.
const engine::Vector3 ResourceInIconScale{0.01f, 0.01f, 0.01f};
} // namespace

void ResourceSpendZone::Construct(engine::Ref<WorldResources::IWorldResourceCreator> worldResourceCreator,
                                  engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                  const Core::SaveLoad::UniqueObjectData& uniqueObjectData)
{
    _worldResourceCreator = std::move(worldResourceCreator);
    _saveLoadSystem = std::move(saveLoadSystem);
    // Kept because SetCustomTargetResourcesToSpend builds its keys from it later; before Construct
    // those keys would lack the owner's name.
    _uniqueName = uniqueObjectData.UniqueName();
    for (SpendData& spendData : _resourcesToSpend)
        spendData.InitializeSavingKey(_uniqueName);
}

void ResourceSpendZone::SetCustomTargetResourcesToSpend(std::vector<SpendData> resourcesToSpend)
{
    // The new entries bring their own paid counts; saved progress reaches them only through a
    // later LoadSavedResourcesData, which reads by the keys built here.
    _resourcesToSpend = std::move(resourcesToSpend);
    for (SpendData& spendData : _resourcesToSpend)
        spendData.InitializeSavingKey(_uniqueName);
}

void ResourceSpendZone::Initialize()
{
    SetEnabled(false);
    int total = 0;
    for (const SpendData& spendData : _resourcesToSpend)
        total += spendData.TargetItemsCount();
    // Exactly 26 requested units still use real items; 27 switch to the fast mode.
    _hasManyItemsToSpend = total > MAX_RESOURCES_TO_SPAWN_REAL_ITEMS;
    _itemsMover.Initialize(&MoveToTarget());
    // A budget of 1 s over 20 units gives 0.05 s per payment. With nothing requested the whole
    // budget stands in, which avoids dividing by zero.
    _timeToThrowOneResource =
        total > 0 ? _timeToThrowAllResources / static_cast<float>(total) : _timeToThrowAllResources;
    // A repeated call refreshes the interval, the mode and the mover's target, but must not
    // subscribe again: a second subscription would apply each landing twice.
    if (_initialized)
        return;
    _initialized = true;
    _itemsMover.ItemMovedToDestination().Subscribe(this, &ResourceSpendZone::OnItemMovedToDestination);
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        // The zone's patch of ground is the zone's own to start: without it nobody standing in it is ever taken.
        zone->Initialize();
        zone->CharacterDoingJob.Subscribe(this, &ResourceSpendZone::OnCharacterDoingJob);
        zone->CharacterStartedJob.Subscribe(this, &ResourceSpendZone::OnCharacterStartedJob);
    }
    if (UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get())
        ui->Initialize(*this);
}

void ResourceSpendZone::LoadSavedResourcesData()
{
    Core::SaveLoad::ISaveLoadSystem* saveLoad = _saveLoadSystem.Get();
    UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get();
    UI::World::ResourceSpendZoneDisplayUI* display = ui ? ui->SpendZoneDisplay() : nullptr;
    for (SpendData& spendData : _resourcesToSpend)
    {
        const int saved = saveLoad ? saveLoad->SceneScope().GetInt(spendData.SavingKey(), 0) : 0;
        // SetSpentAmount clamps, so a difference afterwards means the stored value was out of
        // range: 12 saved against a target of 10 becomes 10 and is logged. Without a save service
        // every count restarts at 0.
        spendData.SetSpentAmount(saved);
        if (saved != spendData.SpentAmount())
            engine::Log::WarningF("ResourceSpendZone '{}' read {} paid under '{}', which asks {}; it keeps {}",
                                  GetGameObject().Name(), saved, spendData.SavingKey(), spendData.TargetItemsCount(),
                                  spendData.SpentAmount());
        if (display && spendData.ResourceType())
            display->SetResourcesCount(*spendData.ResourceType(), spendData.SpentAmount());
    }
}

// Removes only the stored keys. The paid counts in memory stay, so IsFullyFilled still answers as
// before.
void ResourceSpendZone::ClearAllSavedData()
{
    if (Core::SaveLoad::ISaveLoadSystem* saveLoad = _saveLoadSystem.Get())
        for (const SpendData& spendData : _resourcesToSpend)
            saveLoad->SceneScope().RemoveInt(spendData.SavingKey());
}

void ResourceSpendZone::ShowInteractionZone()
{
    // This only sets a flag and enables Update, so AllResourcesSpent is not raised from inside the
    // show call and the zone and panel are shown first.
    CompleteLoadedPaymentOnNextFrame();
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->EnableLogic();
        zone->Show();
    }
    if (UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get())
        ui->Show();
}

void ResourceSpendZone::ShowInteractionZoneImmediate()
{
    CompleteLoadedPaymentOnNextFrame();
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->EnableLogic();
        zone->ShowImmediate();
    }
    if (UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get())
        ui->ShowImmediate();
}

void ResourceSpendZone::HideInteractionZone()
{
    // Cancels a completion that has not been raised yet. The paid counts are untouched, so showing
    // the zone again arms it once more.
    _completeWhenShown = false;
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->DisableLogic();
        zone->Hide();
    }
    if (UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get())
        ui->Hide();
}

void ResourceSpendZone::HideInteractionZoneImmediate()
{
    _completeWhenShown = false;
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->DisableLogic();
        zone->HideImmediate();
    }
    if (UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get())
        ui->HideImmediate();
}

void ResourceSpendZone::CompleteLoadedPaymentOnNextFrame()
{
    // Paid in full but never completed: the game quit while the last units flew (they are saved when taken),
    // or the saved counts said so. Nobody could pay it any more, so it completes as the last landing would.
    if (_resourcesToSpend.empty() || !IsFullyFilled() || IsMovingItems())
        return;
    _completeWhenShown = true;
    SetEnabled(true);
}

bool ResourceSpendZone::IsFullyFilled() const
{
    return std::all_of(_resourcesToSpend.begin(), _resourcesToSpend.end(),
                       [](const SpendData& spendData) { return spendData.IsFilled(); });
}

engine::Vector3 ResourceSpendZone::InteractionZonePosition() const
{
    const InteractionZones::InteractionZone* zone = _interactionZone.Get();
    return zone ? zone->GetWorldTargetPoint() : GetTransform().Position();
}

void ResourceSpendZone::OnCharacterStartedJob(Character&)
{
    // A newly started job waits a full interval before its first payment; time left over from an
    // earlier payer does not count.
    _passedTime = 0.0f;
    _passedIconSpawnTime = 0.0f;
}

void ResourceSpendZone::OnCharacterDoingJob(Character& character, float deltaTime)
{
    _passedTime += deltaTime;
    _passedIconSpawnTime += deltaTime;
    // The timer is zeroed on payment rather than reduced by the interval, so one call makes at
    // most one payment. With an interval of 0.01 s and frames of 0.02 s, the frame rate sets the
    // pace.
    if (_passedTime < _timeToThrowOneResource)
        return;
    if (TryPayCarriedItem(character))
        return;
    // Nothing paid leaves the timers as they are: the zone tries again on every later frame.
    if (MetaStorages::MetaResourcesSpendPoint* spendPoint = character.MetaResourcesSpendPoint())
    {
        if (_hasManyItemsToSpend)
            TryPayFast(*spendPoint);
        else
            TryPayFromInventory(*spendPoint);
    }
}

bool ResourceSpendZone::TryPayCarriedItem(Character& character)
{
    WorldResources::WorldResourcesHolder* holder = character.FindResourcesHolder();
    if (!holder || !holder->HasStoredResources())
        return false;
    for (SpendData& spendData : _resourcesToSpend)
    {
        WorldResourceType* kind = spendData.ResourceType();
        WorldResource* item = nullptr;
        // The order matters: TryRemoveResourceOfType takes the item out of the holder, so filled
        // entries and entries without a kind must be ruled out first.
        if (spendData.IsFilled() || !kind || !holder->TryRemoveResourceOfType(kind, item) || !item)
            continue;
        // Counted before the flight, so units in the air already fill the target: with 3 requested
        // and 3 flying, a fourth is not taken.
        spendData.SpentResource();
        SavePaidCounts();
        ThrowItem(*item);
        return true;
    }
    return false;
}

bool ResourceSpendZone::TryPayFromInventory(MetaStorages::MetaResourcesSpendPoint& spendPoint)
{
    bool paid = false;
    // There is no return inside the loop: three unfilled kinds that are all in stock cost three
    // units in the same interval.
    for (SpendData& spendData : _resourcesToSpend)
    {
        WorldResourceType* kind = spendData.ResourceType();
        WorldResource* item = nullptr;
        if (spendData.IsFilled() || !kind || !spendPoint.TryGetResource(*kind, item) || !item)
            continue;
        spendData.SpentResource();
        SettleAtPanel(*item, *kind);
        paid = true;
    }
    // The units left the inventory, which saved its counts: saved as paid at once, a quit while they fly keeps
    // them (the landing saves again).
    if (paid)
        SavePaidCounts();
    return paid;
}

bool ResourceSpendZone::TryPayFast(MetaStorages::MetaResourcesSpendPoint& spendPoint)
{
    MetaStorages::IMetaStorage* inventory = spendPoint.MetaStorage();
    if (!inventory)
        return false;
    for (SpendData& spendData : _resourcesToSpend)
    {
        WorldResourceType* kind = spendData.ResourceType();
        MetaStorages::IMetaStorage* storage = nullptr;
        if (spendData.IsFilled() || !kind || !inventory->TryRemoveResource(*kind, storage))
            continue;
        spendData.SpentResource();
        // The payment timer restarts with each unit, the icon timer only when an icon appears. At
        // 0.02 s per unit and a least delay of 0.04 s, roughly every second unit shows an icon and
        // plays the sound; the others are still paid.
        _passedTime = 0.0f;
        if (_passedIconSpawnTime >= _minDelayBetweenSpawnIcons)
        {
            _passedIconSpawnTime = 0.0f;
            spendPoint.TryPlaySpendSound();
            spendPoint.SpawnMovingIcon(*kind, IconPosition(*kind));
        }
        // No item flies for this unit, so no landing callback would apply it.
        ApplyUnit(kind);
        return true;
    }
    return false;
}

void ResourceSpendZone::ThrowItem(WorldResource& item)
{
    _passedTime = 0.0f;
    _passedIconSpawnTime = 0.0f;
    item.DisableLogic();
    // The random offset is at most _maxDeviationFromTargetPoint long, in any direction. The mover
    // works in local coordinates, hence the conversion of the landing point.
    const engine::Vector3 landing =
        MoveToTarget().Position() + engine::Random::InsideUnitSphere() * _maxDeviationFromTargetPoint;
    _itemsMover.MoveItemTo(item, _itemsMover.WorldPositionToLocal(landing), engine::Random::RotationUniform());
    // Update moves the items, so without this the thrown item would never land.
    SetEnabled(true);
}

void ResourceSpendZone::SettleAtPanel(WorldResource& item, const WorldResourceType& resourceType)
{
    _passedTime = 0.0f;
    item.DisableLogic();
    const engine::Vector3 icon = IconPosition(resourceType);
    // The item starts at the icon and its destination is the same point. It still goes through the
    // mover because the landing callback is what releases it and applies the unit.
    item.GetTransform().SetPosition(icon);
    item.GetTransform().SetLocalScale(ResourceInIconScale);
    _passedIconSpawnTime = 0.0f;
    _itemsMover.MoveItemTo(item, _itemsMover.WorldPositionToLocal(icon), engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    SetEnabled(true);
}

void ResourceSpendZone::OnItemMovedToDestination(WorldResource& item)
{
    // Read before Release, after which the item is no longer this zone's to use.
    WorldResourceType* kind = item.ResourceType();
    item.Release();
    // Switched off before ApplyUnit, whose listeners may show the zone again and enable Update;
    // doing it afterwards would undo that.
    if (_itemsMover.MovingItemsCount() == 0)
        SetEnabled(false);
    ApplyUnit(kind);
}

void ResourceSpendZone::ApplyUnit(WorldResourceType* resourceType)
{
    // An item without a kind raises no ResourceSpent, yet the saving and completion checks below
    // still run.
    if (resourceType)
        ResourceSpent.Raise(*this, *resourceType);
    if (!IsFullyFilled())
    {
        SavePaidCounts();
        return;
    }
    // A unit still flying applies again when it lands.
    if (!IsMovingItems())
        AllResourcesSpent.Raise(*this);
}

void ResourceSpendZone::SavePaidCounts()
{
    Core::SaveLoad::ISaveLoadSystem* saveLoad = _saveLoadSystem.Get();
    if (!saveLoad)
        return;
    for (const SpendData& spendData : _resourcesToSpend)
        if (spendData.SpentAmount() > 0)
            saveLoad->SceneScope().SaveInt(spendData.SavingKey(), spendData.SpentAmount());
}

engine::Vector3 ResourceSpendZone::IconPosition(const WorldResourceType& resourceType) const
{
    const UI::World::SpendZoneUIListener* ui = _spendZoneUI.Get();
    const UI::World::ResourceSpendZoneDisplayUI* display = ui ? ui->SpendZoneDisplay() : nullptr;
    // Without a panel display, icons and settled items use the target node instead.
    return display ? display->GetWorldPositionOfIcon(resourceType) : MoveToTarget().Position();
}

engine::Transform& ResourceSpendZone::MoveToTarget() const
{
    engine::Transform* target = _moveToTarget.Get();
    return target ? *target : GetTransform();
}

void ResourceSpendZone::Update()
{
    // Landings can happen inside this call and may already complete the zone, so the moving state
    // is checked only afterwards.
    _itemsMover.UpdateItemMove(engine::Time::DeltaTime());
    if (IsMovingItems())
        return;
    SetEnabled(false);
    if (!_completeWhenShown)
        return;
    // Flag and Update are both cleared before the event, so whatever a listener sets by showing or
    // hiding the zone is kept.
    _completeWhenShown = false;
    AllResourcesSpent.Raise(*this);
}

void ResourceSpendZone::OnDestroy()
{
    // The subscriptions hold this object, so they are dropped before it goes; the interaction zone
    // is a separate object and may outlive it.
    _itemsMover.ItemMovedToDestination().UnsubscribeAll(this);
    if (InteractionZones::InteractionZone* zone = _interactionZone.Get())
    {
        zone->CharacterDoingJob.UnsubscribeAll(this);
        zone->CharacterStartedJob.UnsubscribeAll(this);
    }
}

void ResourceSpendZone::Reflect(engine::FieldVisitor& visitor)
{
    // Only set-up values and references are listed. Timers, mode, flags and services are filled in
    // at run time.
    engine::Component::Reflect(visitor);
    visitor("_visualType", _visualType);
    visitor("_timeToThrowAllResources", _timeToThrowAllResources);
    visitor("_minDelayBetweenSpawnIcons", _minDelayBetweenSpawnIcons);
    visitor("_resourcesToSpend", _resourcesToSpend);
    visitor("_itemsMover", _itemsMover);
    visitor("_moveToTarget", _moveToTarget);
    visitor("_maxDeviationFromTargetPoint", _maxDeviationFromTargetPoint);
    visitor("_interactionZone", _interactionZone);
    visitor("_spendZoneUI", _spendZoneUI);
}

} // namespace Quorvane::SpendZones
