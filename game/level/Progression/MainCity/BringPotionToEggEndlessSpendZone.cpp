/*
 * Runs a spend zone in cycles, each asking one potion more than the last. Construct has to hand
 * over the services before Initialize, which loads the cycle from the scene scope, passes it to
 * the zone and listens to the zone's events. From then on those events drive the code: a single
 * payment raises the counters and saves them, a full payment saves the next cycle and reads it
 * back through LoadCycle. Both handlers raise this component's own events last, when members and
 * saves already agree.
 */
#include "game/level/Progression/MainCity/BringPotionToEggEndlessSpendZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "game/ui/WorldWidgets/Contracts/WorldSpaceCanvasOverlayUI.h"

#include <string>
#include <vector>

namespace Quorvane::Level::MainCity
{

// Services arrive through Construct and the counts through the save scope, so only the assigned
// references are visited.
void BringPotionToEggEndlessSpendZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_spendZone", _spendZone);
    visitor("_changCanvasToWorldOverlay", _changCanvasToWorldOverlay);
    visitor("_eggResource", _eggResource);
}

void BringPotionToEggEndlessSpendZone::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BringPotionToEggEndlessSpendZone", "has no " + std::string(field));
}

void BringPotionToEggEndlessSpendZone::Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                                                 WorldResources::IWorldResourceCreator& worldResourceCreator)
{
    _saveLoadSystem.Reset(&saveLoadSystem);
    _worldResourceCreator.Reset(&worldResourceCreator);
}

void BringPotionToEggEndlessSpendZone::Initialize()
{
    RequireField(static_cast<bool>(_spendZone), "_spendZone");
    RequireField(static_cast<bool>(_progressionData), "_progressionData");
    RequireField(static_cast<bool>(_eggResource), "_eggResource");
    // LoadCycle reads through this reference without a check of its own, so a forgotten Construct
    // has to stop here.
    RequireField(static_cast<bool>(_saveLoadSystem), "save system (Construct was not called)");
    SpendZones::ResourceSpendZone& zone = *_spendZone;
    zone.Construct(_worldResourceCreator, _saveLoadSystem, *_progressionData);
    // Sits between the zone's Construct and its Initialize, so that the zone starts with the
    // custom target already set.
    LoadCycle();
    zone.Initialize();
    if (UI::World::WorldSpaceCanvasOverlayUI* overlay = _changCanvasToWorldOverlay.Get())
        overlay->ApplyToChildGraphics();
    // A repeated Initialize reloads the cycle but must not subscribe again, or one potion could be
    // counted twice.
    if (_subscribed)
        return;
    _subscribed = true;
    zone.ResourceSpent.Subscribe(this, &BringPotionToEggEndlessSpendZone::OnResourceSpent);
    zone.AllResourcesSpent.Subscribe(this, &BringPotionToEggEndlessSpendZone::OnAllResourcesSpent);
}

void BringPotionToEggEndlessSpendZone::LoadCycle()
{
    // With nothing saved this gives a first cycle of 1 potion, 0 paid and 0 in total.
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->SceneScope();
    _storedAmount = scope.GetInt(EGG_POTION_STORED_KEY, 0);
    _targetAmount = scope.GetInt(EGG_POTION_TARGET_KEY, DEFAULT_TARGET_COUNT);
    _totalSpentAmount = scope.GetInt(EGG_POTION_TOTAL_SPENT_AMOUNT, 0);
    // A cycle asking for nothing, or paid in full without being filled, would never fill again: the loop would
    // stall for good.
    if (_targetAmount < DEFAULT_TARGET_COUNT)
    {
        engine::Log::WarningF("BringPotionToEggEndlessSpendZone '{}' read a target of {} under '{}': it asks {}",
                              GetGameObject().Name(), _targetAmount, EGG_POTION_TARGET_KEY, DEFAULT_TARGET_COUNT);
        _targetAmount = DEFAULT_TARGET_COUNT;
    }
    // Checked after the target has been mended, because it is the limit: a saved target of 0 with
    // 3 paid becomes target 1, then paid 0. A saved 3 of 3 keeps 2, so one more potion fills the
    // cycle.
    if (_storedAmount < 0 || _storedAmount >= _targetAmount)
    {
        const int kept = _storedAmount < 0 ? 0 : _targetAmount - 1;
        engine::Log::WarningF("BringPotionToEggEndlessSpendZone '{}' read {} paid under '{}' of a target of {}: "
                              "it keeps {}",
                              GetGameObject().Name(), _storedAmount, EGG_POTION_STORED_KEY, _targetAmount, kept);
        _storedAmount = kept;
    }
    _currentSpendData = SpendZones::SpendData(_targetAmount, _eggResource.Get());
    _currentSpendData.InitializeSavingKey(_progressionData->UniqueName());
    _currentSpendData.SetSpentAmount(_storedAmount);
    // The vector takes a copy of the spend data as it stands, so the saving key and the paid
    // amount have to be set before this.
    _spendZone->SetCustomTargetResourcesToSpend(std::vector<SpendZones::SpendData>{_currentSpendData});
}

// One event counts as one potion: 1 paid and 4 in total become 2 and 5.
void BringPotionToEggEndlessSpendZone::OnResourceSpent(SpendZones::ResourceSpendZone&,
                                                       WorldResources::WorldResourceType&)
{
    ++_storedAmount;
    ++_totalSpentAmount;
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->SceneScope();
    scope.SaveInt(EGG_POTION_STORED_KEY, _storedAmount);
    scope.SaveInt(EGG_POTION_TOTAL_SPENT_AMOUNT, _totalSpentAmount);
    OnPotionSpent.Raise(_totalSpentAmount);
}

// A filled target of 3 is followed by a target of 4 with 0 paid, while the total runs on. This
// relies on the last potion having gone through OnResourceSpent already; counted afterwards, it
// would be booked to the new cycle.
void BringPotionToEggEndlessSpendZone::OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone)
{
    engine::Log::Message("All Resources Spend", this);
    Core::SaveLoad::IScopeData& scope = _saveLoadSystem->SceneScope();
    scope.SaveInt(EGG_POTION_TARGET_KEY, _targetAmount + 1);
    scope.SaveInt(EGG_POTION_STORED_KEY, 0);
    // Takes its values from the scope, so both writes above have to come first.
    LoadCycle();
    if (UI::World::SpendZoneUIListener* ui = zone.SpendZoneUI())
    {
        ui->Show();
        if (UI::World::ResourceSpendZoneDisplayUI* display = ui->SpendZoneDisplay())
            display->RegisterDisplay(_currentSpendData, 0, _targetAmount);
    }
    // Listeners that ask now get the new cycle: TargetAmount() is the next target and
    // StoredAmount() is 0.
    OnAllResourceSpent.Raise();
}

void BringPotionToEggEndlessSpendZone::OnDestroy()
{
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
    {
        zone->ResourceSpent.UnsubscribeAll(this);
        zone->AllResourcesSpent.UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Level::MainCity
