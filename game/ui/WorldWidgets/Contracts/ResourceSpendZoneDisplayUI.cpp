/*
 * Keeps one row per resource kind in _displays and passes count changes to the matching row.
 * RegisterDisplay makes or reuses a row and sets its counts, kind and background; the count
 * setters and the position query look the row up through FindDisplay, and a kind without one is
 * ignored or gets a fallback. SetVisualType should come before the registrations, because a row
 * takes its background from the type stored at that moment.
 */
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Image.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/SpendZones/SpendZoneVisualsData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/WorldWidgets/SpendDataDisplayUI.h"

namespace Quorvane::UI::World
{

void ResourceSpendZoneDisplayUI::SetVisualType(SpendZones::SpendZoneVisualType visualType)
{
    // Rows already registered keep their background; only the main icon changes here. Without
    // visuals data the icon gets a null sprite.
    _visualType = visualType;
    if (engine::Image* mainIcon = _mainIcon.Get())
        mainIcon->SetSprite(_visualsData ? _visualsData->GetVisual(visualType).MainIcon() : nullptr);
}

void ResourceSpendZoneDisplayUI::RegisterDisplay(const SpendZones::SpendData& spendData, int startCount,
                                                 int targetCount)
{
    WorldResources::WorldResourceType* kind = spendData.ResourceType();
    // The kind is the row's key, so spend data without one gets no row.
    if (!kind)
        return;
    engine::Sprite* background = _visualsData ? _visualsData->GetVisual(_visualType).BackgroundIcon() : nullptr;
    CreateNewDisplayOrGetExisting(*kind).SetData(startCount, targetCount, *kind, background);
}

void ResourceSpendZoneDisplayUI::SetResourcesCount(const WorldResources::WorldResourceType& resourceType, int newCount)
{
    if (SpendDataDisplayUI* display = FindDisplay(resourceType))
        display->SetCurrentCount(newCount);
}

void ResourceSpendZoneDisplayUI::AddOneToResourceCount(const WorldResources::WorldResourceType& resourceType)
{
    if (SpendDataDisplayUI* display = FindDisplay(resourceType))
        display->AddOneToResource();
}

engine::Vector3
ResourceSpendZoneDisplayUI::GetWorldPositionOfIcon(const WorldResources::WorldResourceType& resourceType) const
{
    if (const SpendDataDisplayUI* display = FindDisplay(resourceType))
        return display->IconWorldPosition();
    return GetTransform().Position();
}

void ResourceSpendZoneDisplayUI::DeleteAllDisplays()
{
    for (auto& [kind, display] : _displays)
        if (SpendDataDisplayUI* row = display.Get())
            engine::Object::Destroy(row->GetGameObject());
    // The entries go along with their objects, so the next registration builds new rows and the
    // count starts again from zero.
    _displays.clear();
}

SpendDataDisplayUI* ResourceSpendZoneDisplayUI::FindDisplay(const WorldResources::WorldResourceType& resourceType) const
{
    // Kinds match by address, not by content, so callers must pass the same object that was
    // registered.
    for (const auto& [kind, display] : _displays)
        if (kind.Get() == &resourceType)
            return display.Get();
    return nullptr;
}

SpendDataDisplayUI&
ResourceSpendZoneDisplayUI::CreateNewDisplayOrGetExisting(WorldResources::WorldResourceType& resourceType)
{
    if (SpendDataDisplayUI* existing = FindDisplay(resourceType))
        return *existing;
    engine::Transform* parent = _parent ? _parent.Get() : &GetTransform();
    SpendDataDisplayUI* row = nullptr;
    if (const SpendDataDisplayUI* rowTemplate = _displayTemplate.Get())
    {
        row = &engine::Instantiate(*rowTemplate, parent);
        // A copy of a template kept inactive would stay hidden, so the row is switched on
        // explicitly.
        row->GetGameObject().SetActive(true);
    }
    else
    {
        // Without a template a bare row still keeps the counts and the icon position.
        engine::GameObject& object = GetGameObject().GetScene()->CreateGameObject("SpendDataDisplay", parent);
        row = &object.AddComponent<SpendDataDisplayUI>();
    }
    // Recorded for both the copied and the bare row, so the next call for this kind finds it
    // instead of making another.
    _displays.emplace_back(engine::Ref<WorldResources::WorldResourceType>(resourceType),
                           engine::Ref<SpendDataDisplayUI>(*row));
    return *row;
}

void ResourceSpendZoneDisplayUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_displayTemplate", _displayTemplate);
    visitor("_parent", _parent);
    visitor("_mainIcon", _mainIcon);
    visitor("_visualsData", _visualsData);
    visitor("_visualType", _visualType);
}

} // namespace Quorvane::UI::World
