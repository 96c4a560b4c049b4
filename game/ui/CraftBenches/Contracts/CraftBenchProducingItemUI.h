#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class Button;
class Slider;
class Text;
} // namespace engine

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftingItemData;
}

namespace Quorvane::UI::Details
{
class ResourceIcon;
}

namespace Quorvane::UI::CraftBenches
{

// The order window's count chooser: minus, plus or a drag over an invisible slider pick how many items to order,
// between 0 and the most the inventory pays for, which it keeps current as the inventory changes.
class CraftBenchProducingItemUI final : public engine::Component
{
public:
    static constexpr int MIN_PRODUCING_ITEMS_COUNT = 0;

    ~CraftBenchProducingItemUI() override;

    void Construct(MetaStorages::IMainMetaStorage& mainMetaStorage);
    void Initialize();
    // Opens on the item with the count at the most the inventory pays for.
    void Show(WorldJobs::CraftBenches::CraftingItemData& craftingItemData);

    // Clamped to 0..the most the inventory pays for; only a change updates the labels and raises
    // ProducingItemsChanged.
    void SetCurrentProducingItemsCount(int amount);
    void AddToResourceCount(int amount);
    void UpdateMaxCraftItemsCount();

    int CurrentProducingItemsCount() const { return _currentProducingItemsCount; }
    int MaxProduceItemsCount() const { return _maxProduceItemsCount; }
    engine::Button* MinusButton() const { return _minusButton.Get(); }
    engine::Button* PlusButton() const { return _plusButton.Get(); }
    WorldJobs::CraftBenches::CraftingItemData* CraftingItem() const { return _craftingItemData.Get(); }

    // (chooser, the new count)
    engine::Event<CraftBenchProducingItemUI&, int> ProducingItemsChanged;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void ChangeCountBy(int delta);
    void Unsubscribe();

    engine::Ref<Details::ResourceIcon> _producedItem;
    engine::Ref<engine::Button> _minusButton;
    engine::Ref<engine::Button> _plusButton;
    engine::Ref<engine::Slider> _invisibleSlider;
    std::string _resultResourcesFormat = "x{0}";
    engine::Ref<engine::Text> _resultResourcesCount;
    std::string _craftTimePrefix = "CRAFT TIME: ";
    engine::Ref<engine::Text> _totalCraftTime;
    std::string _craftTimeStringBuilder;
    std::string _resultStringBuilder;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldJobs::CraftBenches::CraftingItemData> _craftingItemData;
    int _currentProducingItemsCount = 0;
    int _maxProduceItemsCount = 0;
    engine::EventToken _storageToken;
};

} // namespace Quorvane::UI::CraftBenches
