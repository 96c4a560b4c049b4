/*
 * Keeps one count within what the storage can pay for and mirrors it in the slider, the labels and
 * an event. The buttons, the slider and outside callers all end in SetCurrentProducingItemsCount,
 * the single place that clamps and publishes a change. Storage changes go through
 * UpdateMaxCraftItemsCount, which moves the upper limit and then applies the current count again.
 * Construct has to precede Initialize, because the storage subscription is made there, and Show
 * supplies the item that both calculations need.
 */
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers/StringUtils.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Quorvane::UI::CraftBenches
{

// The storage handler captures this object, so it must be gone before the object is.
CraftBenchProducingItemUI::~CraftBenchProducingItemUI()
{
    Unsubscribe();
}

void CraftBenchProducingItemUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_producedItem", _producedItem);
    visitor("_minusButton", _minusButton);
    visitor("_plusButton", _plusButton);
    visitor("_invisibleSlider", _invisibleSlider);
    visitor("_resultResourcesFormat", _resultResourcesFormat);
    visitor("_resultResourcesCount", _resultResourcesCount);
    visitor("_craftTimePrefix", _craftTimePrefix);
    visitor("_totalCraftTime", _totalCraftTime);
}

// Also sets the result label to opaque white, replacing the colour it had.
void CraftBenchProducingItemUI::Construct(MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _mainMetaStorage.Reset(&mainMetaStorage);
    if (engine::Text* result = _resultResourcesCount.Get())
        result->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void CraftBenchProducingItemUI::Initialize()
{
    if (engine::Button* minus = _minusButton.Get())
        minus->onClick.Subscribe([this] { ChangeCountBy(-1); });
    if (engine::Button* plus = _plusButton.Get())
        plus->onClick.Subscribe([this] { ChangeCountBy(1); });
    if (engine::Slider* slider = _invisibleSlider.Get())
    {
        slider->SetMinValue(static_cast<float>(MIN_PRODUCING_ITEMS_COUNT));
        // The slider delivers a float, so it is rounded to the nearest whole item: 2.6 becomes 3,
        // where a plain cast would give 2.
        slider->onValueChanged.Subscribe([this](float value)
                                         { SetCurrentProducingItemsCount(static_cast<int>(std::nearbyint(value))); });
    }
    // Removes a handler left from an earlier call; otherwise its token would be overwritten and
    // the handler could not be dropped.
    Unsubscribe();
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        _storageToken = storage->StoredResourcesCountChanged().Subscribe(
            [this](MetaStorages::IMetaStorage&, WorldResources::WorldResourceType&, int)
            { UpdateMaxCraftItemsCount(); });
}

void CraftBenchProducingItemUI::Unsubscribe()
{
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get(); storage && _storageToken)
        storage->StoredResourcesCountChanged().Unsubscribe(_storageToken);
    _storageToken = {};
}

// The item is stored first because the recount reads it. An item without a produced resource type
// leaves the icon as it was.
void CraftBenchProducingItemUI::Show(WorldJobs::CraftBenches::CraftingItemData& craftingItemData)
{
    _craftingItemData.Reset(&craftingItemData);
    if (Details::ResourceIcon* produced = _producedItem.Get())
        if (WorldResources::WorldResourceType* type = craftingItemData.ProducedResources().ResourceType.Get())
            produced->SetIconData(*type);
    // From the top, so that the recount below brings the count down to what the inventory pays for.
    _currentProducingItemsCount = std::numeric_limits<int>::max();
    // No real maximum is -1, so the recount does not stop at its equality check, even when the new
    // item allows exactly as many as the previous one.
    _maxProduceItemsCount = -1;
    UpdateMaxCraftItemsCount();
    GetGameObject().SetActive(true);
}

// Runs on Show and on each change in the stored resources. Without an item or storage there is
// nothing to calculate, so changes arriving before the first Show are ignored.
void CraftBenchProducingItemUI::UpdateMaxCraftItemsCount()
{
    WorldJobs::CraftBenches::CraftingItemData* item = _craftingItemData.Get();
    MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    if (!item || !storage)
        return;
    // While the plus button exists but is not interactable, the maximum and the count stay frozen.
    if (engine::Button* plus = _plusButton.Get(); plus && !plus->IsInteractable())
        return;
    const int most = item->CalculateMaxAvailableItemsToProduce(*storage);
    // Many storage changes do not affect this item's limit; they end here without touching the
    // slider or labels.
    if (most == _maxProduceItemsCount)
        return;
    if (engine::Slider* slider = _invisibleSlider.Get())
    {
        slider->SetInteractable(most > 0);
        slider->SetMaxValue(static_cast<float>(most));
    }
    _maxProduceItemsCount = most;
    // Applies the old count under the new limit: with a count of 5, a maximum falling to 3 gives
    // 3, while one rising to 8 leaves 5.
    SetCurrentProducingItemsCount(_currentProducingItemsCount);
}

void CraftBenchProducingItemUI::ChangeCountBy(int delta)
{
    // In 64 bits: an item without inputs may be ordered up to the largest int.
    const std::int64_t wanted = static_cast<std::int64_t>(_currentProducingItemsCount) + delta;
    SetCurrentProducingItemsCount(
        static_cast<int>(std::clamp<std::int64_t>(wanted, MIN_PRODUCING_ITEMS_COUNT, std::numeric_limits<int>::max())));
}

void CraftBenchProducingItemUI::AddToResourceCount(int amount)
{
    ChangeCountBy(amount);
}

void CraftBenchProducingItemUI::SetCurrentProducingItemsCount(int amount)
{
    // A maximum of -1 is raised to 0, since std::clamp needs a lower bound that does not exceed
    // the upper one.
    const int most = std::max(_maxProduceItemsCount, MIN_PRODUCING_ITEMS_COUNT);
    amount = std::clamp(amount, MIN_PRODUCING_ITEMS_COUNT, most);
    // An unchanged count ends here, so listeners hear nothing when plus is pressed at the maximum.
    if (amount == _currentProducingItemsCount)
        return;
    _currentProducingItemsCount = amount;
    if (engine::Slider* slider = _invisibleSlider.Get())
        slider->SetValueWithoutNotify(static_cast<float>(amount));

    // In 64 bits: an item without inputs may be ordered up to the largest int. The time stops at the largest.
    const std::int64_t shownItems = amount == 0 ? 1 : amount;
    if (WorldJobs::CraftBenches::CraftingItemData* item = _craftingItemData.Get())
    {
        if (engine::Text* result = _resultResourcesCount.Get())
        {
            TextFormat::Format(_resultStringBuilder, _resultResourcesFormat,
                               std::to_string(shownItems * item->ProducedResources().Amount));
            result->SetText(_resultStringBuilder);
        }
        if (engine::Text* time = _totalCraftTime.Get())
        {
            // For example, 600 seconds per item and a count of 4 give 2400. The product of two
            // ints fits in 64 bits, and it is capped before being narrowed again.
            const std::int64_t seconds = static_cast<std::int64_t>(item->TimeToProduce()) * amount;
            // Assigning the prefix discards the text of the previous update before the time is
            // written.
            _craftTimeStringBuilder = _craftTimePrefix;
            Helpers::StringUtils::SecondsToFancyTimeWithTextSeparator(
                static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())),
                _craftTimeStringBuilder);
            time->SetText(_craftTimeStringBuilder);
        }
    }
    // Raised last, so listeners find the count, slider and labels already updated.
    ProducingItemsChanged.Raise(*this, amount);
}

} // namespace Quorvane::UI::CraftBenches
