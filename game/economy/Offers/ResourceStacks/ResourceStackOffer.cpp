/*
 * Offers a stack of one resource: display items stand on the spawn points, labels appear when the
 * hero is near, and a claim pays out the amount. The base zone runs the flow and calls the hooks
 * here, with OnSelfConstructed checking the type and services that OnInitialized then uses
 * unchecked. A claim starts two independent routines over the same total time, one adding units to
 * the storage and one flying icons. The number of icons is therefore only for show and need not
 * match the amount.
 */
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextExtentions.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Offers::ResourceStacks
{

// Rounds up: a multiplier of 0.5 with 5 units is 2.5, so 3 icons. The minimum of 1 also keeps the
// division in FlyIcons away from zero.
int ResourceStackOffer::ResourceIconsCount() const
{
    const float count = std::ceil(_resourceIconsCountMultiplier * static_cast<float>(_addAmount));
    return std::max(1, static_cast<int>(count));
}

void ResourceStackOffer::Reflect(engine::FieldVisitor& visitor)
{
    FullScreenOfferZone::Reflect(visitor);
    visitor("_resourceType", _resourceType);
    visitor("_addAmount", _addAmount);
    visitor("_totalTimeToAddAllResources", _totalTimeToAddAllResources);
    visitor("_resourceIconsCountMultiplier", _resourceIconsCountMultiplier);
    visitor("_addItemSound", _addItemSound);
    visitor("_spawnPoints", _spawnPoints);
    visitor("_resourceIcon", _resourceIcon);
    visitor("_resourcesCountLabel", _resourcesCountLabel);
    visitor("_displayers", _displayers);
    visitor("_playerCanvasTrigger", _playerCanvasTrigger);
}

void ResourceStackOffer::OnSelfConstructed()
{
    if (!_resourceType)
        Helpers::ThrowMisconfigured(*this, "ResourceStackOffer", "has no _resourceType");
    _mainMetaStorage.Reset(Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>());
    _resourceCreator.Reset(Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>());
    if (!_mainMetaStorage)
        Helpers::ThrowMisconfigured(*this, "ResourceStackOffer", "found no IMainMetaStorage in the level's services");
    if (!_resourceCreator)
        Helpers::ThrowMisconfigured(*this, "ResourceStackOffer",
                                    "found no IWorldResourceCreator in the level's services");
}

void ResourceStackOffer::OnInitialized()
{
    WorldResources::WorldResourceType& type = *_resourceType;
    for (const engine::Ref<engine::Transform>& spawnPoint : _spawnPoints)
    {
        engine::Transform* point = spawnPoint.Get();
        // An empty spawn point is an error, unlike an empty displayer entry, which is skipped
        // below.
        if (!point)
            Helpers::ThrowMisconfigured(*this, "ResourceStackOffer", "has an empty entry in _spawnPoints");
        WorldResources::WorldResource& item =
            _resourceCreator->CreateResource(type, point->Position(), point->Rotation());
        engine::Transform& itemTransform = item.GetTransform();
        // Parented with its local position zeroed, the item sits on its point and moves along with
        // it.
        itemTransform.SetParent(point, false);
        itemTransform.SetLocalPosition(engine::Vector3{0.0f});
        itemTransform.SetLocalRotation(engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        item.SetOutlineType(WorldResources::OutlineType::Glowing);
        // Only shown: the hero cannot pick it up.
        item.DisableLogic();
    }
    for (const engine::Ref<Displayer::BaseDisplayer>& displayer : _displayers)
        if (Displayer::BaseDisplayer* label = displayer.Get())
        {
            label->Initialize();
            // Labels start hidden without animation; only the near-label trigger shows them, so
            // without that trigger they stay hidden.
            label->HideImmediate();
        }
    if (UI::Details::ResourceIcon* icon = _resourceIcon.Get())
        icon->SetIconData(type);
    if (engine::Text* label = _resourcesCountLabel.Get())
        Helpers::TextExtentions::SetText(*label, static_cast<std::int32_t>(_addAmount));
    if (Triggers::PlayerTrigger* trigger = _playerCanvasTrigger.Get())
    {
        trigger->FirstItemEntered().Subscribe(this, &ResourceStackOffer::OnPlayerNearLabel);
        trigger->LastItemExited().Subscribe(this, &ResourceStackOffer::OnPlayerLeftLabel);
    }
}

void ResourceStackOffer::ShowDefaultOfferScreen(UI::OfferClaimUI& offerClaimUI)
{
    offerClaimUI.OpenResourceOffer(*_resourceType, _addAmount);
}

void ResourceStackOffer::ApplyOffer()
{
    // Stops the label trigger once the stack is claimed; the base has already switched off the
    // zone's own trigger.
    if (Triggers::PlayerTrigger* trigger = _playerCanvasTrigger.Get())
        trigger->DisableLogic();
    StartRoutine(AddResources());
    StartRoutine(FlyIcons(ResourceIconsCount()));
}

void ResourceStackOffer::OnDestroy()
{
    // This override replaces the base's, so the base must be called or its input blocker and
    // trigger subscriptions would stay behind.
    FullScreenOfferZone::OnDestroy();
    if (Triggers::PlayerTrigger* trigger = _playerCanvasTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

engine::Routine ResourceStackOffer::AddResources()
{
    // Nothing to add, and the division below needs an amount above zero.
    if (_addAmount <= 0)
        co_return;
    // Units come one by one: 4 units over 2 seconds give a delay of 0.5, with adds at about 0,
    // 0.5, 1 and 1.5 seconds. The first unit does not wait.
    const float delay = _totalTimeToAddAllResources / static_cast<float>(_addAmount);
    for (int added = 0; added < _addAmount; ++added)
    {
        if (added > 0)
            co_await engine::WaitForSeconds{delay};
        // Looked up anew for each unit, because the storage or the type can go away during a wait;
        // the remaining units are then dropped.
        MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
        WorldResources::WorldResourceType* type = _resourceType.Get();
        if (!storage || !type)
            co_return;
        // A full inventory keeps what it has: the add is simply refused.
        MetaStorages::IMetaStorage* receiver = nullptr;
        // The result is not used, so a refused unit does not end the loop and the next one is
        // still tried. The receiver is there only because the call asks for it.
        storage->TryAddResource(*type, receiver);
    }
}

engine::Routine ResourceStackOffer::FlyIcons(int iconsCount)
{
    UI::MainCanvas* canvas = MainCanvas();
    // Held as a reference and not as a plain pointer, since the canvas can be destroyed while the
    // routine waits.
    const engine::Ref<UI::SpentResources::SpentResourcesCanvas> spentCanvas(canvas ? canvas->SpentResources()
                                                                                   : nullptr);
    // Only logged, so a missing canvas costs the icons while the sounds still play and
    // AddResources is not affected.
    if (!spentCanvas)
        engine::Log::Error("ResourceStackOffer '" + GetGameObject().Name() +
                               "' found no spent-resources canvas on the MainCanvas: no icons fly",
                           this);
    // Six icons over 3 seconds start 0.5 seconds apart. The wait also follows the last icon, so
    // the routine lasts the whole time, while AddResources ends one delay earlier.
    const float delay = _totalTimeToAddAllResources / static_cast<float>(iconsCount);
    for (int i = 0; i < iconsCount; ++i)
    {
        WorldResources::WorldResourceType* type = _resourceType.Get();
        if (!type)
            co_return;
        if (UI::SpentResources::SpentResourcesCanvas* hud = spentCanvas.Get())
            hud->PlaySpentAnimationToCanvas(GetTransform().Position(), *type);
        if (Audio::IGlobalAudioPlayer* audioPlayer = AudioPlayer())
            audioPlayer->PlaySound(_addItemSound.Get());
        co_await engine::WaitForSeconds{delay};
    }
}

void ResourceStackOffer::OnPlayerNearLabel(Characters::Player&)
{
    // Show and Hide are used here in place of the immediate hide from the set-up, so the
    // displayers can animate as the hero comes and goes.
    for (const engine::Ref<Displayer::BaseDisplayer>& displayer : _displayers)
        if (Displayer::BaseDisplayer* label = displayer.Get())
            label->Show();
}

void ResourceStackOffer::OnPlayerLeftLabel(Characters::Player&)
{
    for (const engine::Ref<Displayer::BaseDisplayer>& displayer : _displayers)
        if (Displayer::BaseDisplayer* label = displayer.Get())
            label->Hide();
}

} // namespace Quorvane::Offers::ResourceStacks
