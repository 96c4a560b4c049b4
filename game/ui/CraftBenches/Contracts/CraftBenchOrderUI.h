#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Button;
class GraphicRaycaster;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBench;
class CraftingItemData;
} // namespace Quorvane::WorldJobs::CraftBenches

namespace Quorvane::UI::CraftBenches
{

class CraftBenchProducingItemUI;

// The craft-bench order window: the player picks how many items to order; starting hands the count to the
// bench, closes the window and takes the inputs from the main inventory. Opened from the bench's floating
// window; the main canvas constructs it and hides it at start.
class CraftBenchOrderUI final : public engine::Component
{
public:
    void Construct(Audio::IGlobalAudioPlayer* audioPlayer, MetaStorages::IMainMetaStorage& mainMetaStorage);
    void Initialize();

    // Raises the chooser's ProducingItemsChanged (the count at its maximum), then Opened.
    void Show(WorldJobs::CraftBenches::CraftingItemData& craftingItemData,
              WorldJobs::CraftBenches::CraftBench& craftBench);
    // Both raise Closed; neither deactivates the window.
    void Hide();
    void HideImmediate();
    void SetButtonsInteractable(bool value);

    bool IsShown() const { return _isShown; }
    CraftBenchProducingItemUI* ProducingItemDisplay() const { return _producingItemDisplay.Get(); }
    engine::Button* StartCraftButton() const { return _startCraftButton.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    WorldJobs::CraftBenches::CraftBench* Bench() const { return _craftBench.Get(); }

    engine::Event<CraftBenchOrderUI&> Opened;
    engine::Event<CraftBenchOrderUI&> Closed;
    engine::Event<CraftBenchOrderUI&> CraftStarted;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void StartCraft();
    void CloseClicked();
    void OnProducingItemsChanged(CraftBenchProducingItemUI& display, int itemsCount);
    void HideWindow(bool immediate);

    engine::Ref<engine::GraphicRaycaster> _raycaster;
    engine::Ref<CraftBenchProducingItemUI> _producingItemDisplay;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _startCraftButton;
    std::vector<engine::Ref<Displayer::BaseDisplayer>> _displayers;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldJobs::CraftBenches::CraftingItemData> _craftingItemData;
    engine::Ref<WorldJobs::CraftBenches::CraftBench> _craftBench;
    bool _isShown = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI::CraftBenches
