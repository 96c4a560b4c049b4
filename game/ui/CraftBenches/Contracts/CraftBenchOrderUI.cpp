/*
 * Runs one craft order from opening the window to paying for it. Construct passes the storage on
 * to the count chooser, Initialize wires the buttons and displayers, and Show binds the window to
 * one item and one bench. The chooser reports each count change through ProducingItemsChanged,
 * which decides whether the start button can be pressed. StartCraft reads the count, offers it to
 * the bench, hides the window, removes the inputs and raises CraftStarted, in that order.
 */
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"

#include <string>

namespace Quorvane::UI::CraftBenches
{

void CraftBenchOrderUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_raycaster", _raycaster);
    visitor("_producingItemDisplay", _producingItemDisplay);
    visitor("_closeButton", _closeButton);
    visitor("_startCraftButton", _startCraftButton);
    visitor("_displayers", _displayers);
}

// Must come before Initialize: the chooser subscribes to the storage there, and without one its
// maximum would not follow the inventory. The audio player may be null, and each use checks for
// that.
void CraftBenchOrderUI::Construct(Audio::IGlobalAudioPlayer* audioPlayer,
                                  MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _audioPlayer.Reset(audioPlayer);
    _mainMetaStorage.Reset(&mainMetaStorage);
    if (!_producingItemDisplay)
        Helpers::ThrowMisconfigured(*this, "CraftBenchOrderUI", "has no _producingItemDisplay");
    _producingItemDisplay->Construct(mainMetaStorage);
}

void CraftBenchOrderUI::Initialize()
{
    // A second call would subscribe the click handlers again, so that one click started two
    // orders.
    if (_initialized)
        return;
    if (!_producingItemDisplay)
        Helpers::ThrowMisconfigured(*this, "CraftBenchOrderUI", "has no _producingItemDisplay");
    // Required, unlike the close button, because OnProducingItemsChanged uses it without a null
    // check.
    if (!_startCraftButton)
        Helpers::ThrowMisconfigured(*this, "CraftBenchOrderUI", "has no _startCraftButton");
    for (const auto& displayer : _displayers)
        if (!displayer)
            Helpers::ThrowMisconfigured(*this, "CraftBenchOrderUI", "has an empty entry in _displayers");
    // Set only after all the checks, so a failed one leaves the window uninitialised with nothing
    // subscribed.
    _initialized = true;

    _producingItemDisplay->Initialize();
    if (engine::Button* close = _closeButton.Get())
        close->onClick.Subscribe([this] { CloseClicked(); });
    _startCraftButton->onClick.Subscribe([this] { StartCraft(); });
    for (const auto& displayer : _displayers)
        displayer->Initialize();
    _producingItemDisplay->ProducingItemsChanged.Subscribe(this, &CraftBenchOrderUI::OnProducingItemsChanged);
}

// Disables starting at a count of 0, for instance when the inventory cannot pay for a single item.
void CraftBenchOrderUI::OnProducingItemsChanged(CraftBenchProducingItemUI&, int itemsCount)
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    _startCraftButton->SetInteractable(itemsCount > 0);
}

// Item and bench are stored before anything is shown, so handlers that run during the opening
// already find the new pair. Opened comes last, when the window is active and IsShown is true.
void CraftBenchOrderUI::Show(WorldJobs::CraftBenches::CraftingItemData& craftingItemData,
                             WorldJobs::CraftBenches::CraftBench& craftBench)
{
    _craftingItemData.Reset(&craftingItemData);
    _craftBench.Reset(&craftBench);
    SetButtonsInteractable(true);
    _producingItemDisplay->Show(craftingItemData);
    for (const auto& displayer : _displayers)
        displayer->Show();
    GetGameObject().SetActive(true);
    _isShown = true;
    Opened.Raise(*this);
}

void CraftBenchOrderUI::Hide()
{
    HideWindow(false);
}

void CraftBenchOrderUI::HideImmediate()
{
    HideWindow(true);
}

// Shared by both ways of hiding. Input is cut off first, so no further click reaches the buttons
// while the displayers go away, and IsShown is already false when Closed is raised.
void CraftBenchOrderUI::HideWindow(bool immediate)
{
    SetButtonsInteractable(false);
    for (const auto& displayer : _displayers)
    {
        if (immediate)
            displayer->HideImmediate();
        else
            displayer->Hide();
    }
    _isShown = false;
    Closed.Raise(*this);
}

// Works through the raycaster and not through the buttons' own flags, so the start button keeps
// the state that the count gave it.
void CraftBenchOrderUI::SetButtonsInteractable(bool value)
{
    if (engine::GraphicRaycaster* raycaster = _raycaster.Get())
        raycaster->SetEnabled(value);
}

void CraftBenchOrderUI::CloseClicked()
{
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(false);
    Hide();
}

// Does nothing unless bench, item and storage are all still there, so an order cannot start
// without a way to pay for it.
void CraftBenchOrderUI::StartCraft()
{
    WorldJobs::CraftBenches::CraftBench* bench = _craftBench.Get();
    WorldJobs::CraftBenches::CraftingItemData* item = _craftingItemData.Get();
    MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get();
    if (!bench || !item || !storage)
        return;
    // Taken now: the inputs taken below lower the chooser's maximum, and with it its count.
    const int count = _producingItemDisplay->CurrentProducingItemsCount();
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    // A bench that refuses the order (not waiting for one any more) must not cost the player its inputs.
    if (!bench->ProduceItems(count))
    {
        engine::Log::Warning("CraftBenchOrderUI '" + GetGameObject().Name() + "': bench '" +
                                 bench->GetGameObject().Name() + "' refused an order of " + std::to_string(count) +
                                 "; nothing taken",
                             this);
        Hide();
        return;
    }
    // Closed is raised here, before the inputs leave the storage; listeners that need the
    // inventory after payment should use CraftStarted.
    Hide();
    for (const WorldResources::ResourcesAmountData& input : item->OriginalResources())
    {
        WorldResources::WorldResourceType* type = input.ResourceType.Get();
        // An input entry without a resource type costs nothing and is skipped.
        if (!type)
            continue;
        // The removal call takes no amount, so it is repeated per unit: an order of 3 with an
        // input amount of 2 makes 6 calls.
        for (int i = 0; i < count * input.Amount; ++i)
        {
            MetaStorages::IMetaStorage* from = nullptr;
            storage->TryRemoveResource(*type, from);
        }
    }
    CraftStarted.Raise(*this);
}

} // namespace Quorvane::UI::CraftBenches
