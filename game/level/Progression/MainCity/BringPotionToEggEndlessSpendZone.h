#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/SpendZones/SpendData.h"

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::UI::World
{
class WorldSpaceCanvasOverlayUI;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::MainCity
{

// The egg's endless potion zone: a cycle asks for a number of potions, and once they are paid the next cycle asks
// for one more, none paid. The cycle's target, its paid count and the potions paid in all cycles are kept in the
// main city's scope.
//
// A saved cycle that could never fill (a target below 1, or paid up to its target, as a quit while the last
// potion flies leaves it) is read as target at least 1 and paid at most target - 1, with a warning; the keys are
// left as they are until the next payment writes them.
class BringPotionToEggEndlessSpendZone final : public engine::Component
{
public:
    static constexpr int DEFAULT_TARGET_COUNT = 1;
    static constexpr const char* EGG_POTION_STORED_KEY = "fake_egg_stored";
    static constexpr const char* EGG_POTION_TARGET_KEY = "fake_egg_target";
    static constexpr const char* EGG_POTION_TOTAL_SPENT_AMOUNT = "fake_egg_total_spent";

    void Construct(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   WorldResources::IWorldResourceCreator& worldResourceCreator);
    // Loads the cycle and starts the spend zone on it. Without spend zone, save name or potion the run stops.
    void Initialize();

    WorldResources::WorldResourceType* EggResource() const { return _eggResource.Get(); }
    SpendZones::ResourceSpendZone& SpendZone() const { return *_spendZone; }
    int TotalSpentAmount() const { return _totalSpentAmount; }
    int StoredAmount() const { return _storedAmount; }
    int TargetAmount() const { return _targetAmount; }

    // A cycle filled.
    engine::Event<> OnAllResourceSpent;
    // A potion paid, with the potions paid in all cycles.
    engine::Event<int> OnPotionSpent;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void LoadCycle();
    void OnResourceSpent(SpendZones::ResourceSpendZone& zone, WorldResources::WorldResourceType& resourceType);
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);

    engine::Ref<Core::SaveLoad::UniqueObjectData> _progressionData;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;
    // The name as the game has always spelt it.
    engine::Ref<UI::World::WorldSpaceCanvasOverlayUI> _changCanvasToWorldOverlay;
    engine::Ref<WorldResources::WorldResourceType> _eggResource;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    SpendZones::SpendData _currentSpendData;
    int _storedAmount = 0;
    int _targetAmount = DEFAULT_TARGET_COUNT;
    int _totalSpentAmount = 0;
    bool _subscribed = false;
};

} // namespace Quorvane::Level::MainCity
