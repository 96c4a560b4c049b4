/*
 * Keeps one counter per resource kind in step with the storage's counts. Construct stores the
 * inputs, and Initialize, which needs them, subscribes to the storage and makes counters for the
 * kinds already held. Both this first pass and the later events go through SetDisplay, which finds
 * or makes the counter, and then through UpdateActiveDisplaysCount, which tells listeners when the
 * number shown has changed. Size and spacing are read from the template and the layout, so they
 * can be asked for before a counter exists.
 */
#include "game/ui/StoredResources/StoredResourcesUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"

namespace Quorvane::UI::StoredResources
{

void StoredResourcesUI::Construct(MetaStorages::IMetaStorage& metaStorage,
                                  std::span<const engine::Ref<WorldResources::WorldResourceType>> allGameWorldResources)
{
    _metaStorage.Reset(&metaStorage);
    // Copied, because a span doesn't own its elements and Initialize reads them later.
    _allGameWorldResources.assign(allGameWorldResources.begin(), allGameWorldResources.end());
}

void StoredResourcesUI::Initialize()
{
    if (!_resourceDisplayTemplate)
        Helpers::ThrowMisconfigured(*this, "StoredResourcesUI", "has no _resourceDisplayTemplate");
    if (!_contentParent)
        Helpers::ThrowMisconfigured(*this, "StoredResourcesUI", "has no _contentParent");
    MetaStorages::IMetaStorage* storage = _metaStorage.Get();
    if (!storage)
        Helpers::ThrowMisconfigured(*this, "StoredResourcesUI", "was initialised before it was given the inventory");
    // Keeps a repeated Initialize from subscribing twice, which would handle each change twice.
    if (!_subscribed)
    {
        _subscribed = true;
        storage->StoredResourcesCountChanged().Subscribe(this, &StoredResourcesUI::OnStoredResourcesCountChanged);
    }
    // Kinds at 0 get no counter here; their first change event makes one, after those already
    // present.
    for (const engine::Ref<WorldResources::WorldResourceType>& type : _allGameWorldResources)
        if (WorldResources::WorldResourceType* resourceType = type.Get())
            if (const int amount = storage->StoredResourcesCountOfType(*resourceType); amount > 0)
                SetDisplay(*resourceType, amount);
    // Called once after the loop, so a first pass that makes three counters raises a single event
    // with 3, not one each for 1, 2 and 3.
    UpdateActiveDisplaysCount();
}

void StoredResourcesUI::OnStoredResourcesCountChanged(MetaStorages::IMetaStorage&,
                                                      WorldResources::WorldResourceType& resourceType, int newAmount)
{
    SetDisplay(resourceType, newAmount);
    UpdateActiveDisplaysCount();
}

void StoredResourcesUI::SetDisplay(WorldResources::WorldResourceType& resourceType, int amount)
{
    StoredResourceDisplay* display = DisplayOf(resourceType);
    if (!display)
    {
        // Last in the column: a kind's counter keeps the place it was made at.
        display = &engine::Instantiate(*_resourceDisplayTemplate, &_contentParent->GetTransform());
        display->Initialize();
        display->SetData(resourceType, amount);
        // The map finds a counter by the kind's address, while the vector keeps the creation
        // order; a new counter must go into both.
        _displays.emplace(&resourceType, engine::Ref<StoredResourceDisplay>(display));
        _allDisplays.emplace_back(display);
    }
    display->SetResourcesCount(amount);
    display->PlayScaleAnimation();
    // A count of 0 hides the counter but keeps it in both containers, so the kind comes back at
    // the same place.
    display->GetGameObject().SetActive(amount > 0);
}

void StoredResourcesUI::UpdateActiveDisplaysCount()
{
    // Recounted from the active flags rather than adjusted by one: a shown kind going from 5 to 7
    // leaves the number equal and raises nothing, while one going from 5 to 0 lowers it by one.
    int active = 0;
    for (auto it = _allDisplays.rbegin(); it != _allDisplays.rend(); ++it)
        if (const StoredResourceDisplay* display = it->Get(); display && display->GetGameObject().ActiveSelf())
            ++active;
    if (active == _currentActiveDisplaysCount)
        return;
    // Stored before the event, so a listener that reads CurrentActiveDisplaysCount() gets the new
    // number.
    _currentActiveDisplaysCount = active;
    _activeDisplaysCountChanged.Raise(*this, active);
}

StoredResourceDisplay* StoredResourcesUI::DisplayOf(const WorldResources::WorldResourceType& resourceType) const
{
    const auto found = _displays.find(&resourceType);
    return found != _displays.end() ? found->second.Get() : nullptr;
}

engine::Vector2 StoredResourcesUI::DisplaySize() const
{
    const StoredResourceDisplay* display = _resourceDisplayTemplate.Get();
    const engine::RectTransform* rect =
        display ? display->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->GetRect().Size() : engine::Vector2{0.0f};
}

float StoredResourcesUI::DistanceBetweenDisplays() const
{
    const engine::VerticalLayoutGroup* layout = _contentParent.Get();
    return layout ? layout->Spacing() : 0.0f;
}

engine::Vector2
StoredResourcesUI::GetResourceIconPositionInPixelSpace(const WorldResources::WorldResourceType& resourceType) const
{
    // A hidden counter is passed over although it still exists, and its kind gets the column's
    // position instead.
    if (const StoredResourceDisplay* display = DisplayOf(resourceType);
        display && display->GetGameObject().ActiveSelf())
        return display->IconPositionInPixelSpace();
    const engine::Transform& column = _contentParent ? _contentParent->GetTransform() : GetTransform();
    const engine::Vector3 position = column.Position();
    return engine::Vector2{position.x, position.y};
}

void StoredResourcesUI::OnDestroy()
{
    if (_subscribed)
        if (MetaStorages::IMetaStorage* storage = _metaStorage.Get())
            storage->StoredResourcesCountChanged().Unsubscribe(this, &StoredResourcesUI::OnStoredResourcesCountChanged);
}

void StoredResourcesUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_resourceDisplayTemplate", _resourceDisplayTemplate);
    visitor("_contentParent", _contentParent);
}

} // namespace Quorvane::UI::StoredResources
