#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
class StaticRaidGroupData;
} // namespace Quorvane::Core::Raids

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::World
{
class SimpleProgressBar;
}

namespace Quorvane::UI::StoredResources
{
class StoredResourceDisplay;
}

namespace Quorvane::UI::Map::RaidSelection
{

class RaidInfoDisplay;

// The raids of one map point's group, one row per raid in the group's order: raids done before and the one the
// mission asks for can be entered (handed on to the setup or progress window), the others are locked and
// refuse with a shake and a notice. Rows and their reward icons are pooled and go back when the window has
// closed. Also shows the group's name, how many of its raids are done and the stored bread against its cap.
class RaidSelectionDisplay final : public BaseDisplayWindow
{
public:
    // What entering an open row asks of the map screen: the setup window, or the progress window for a raid
    // that is running.
    using ShowRaidSetupOrProgressAction = std::function<void(Core::Raids::StaticRaidData&)>;

    RaidSelectionDisplay();
    ~RaidSelectionDisplay() override;

    // The map screen hands itself over as the action; the audio player is optional.
    void Construct(Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                   ShowRaidSetupOrProgressAction showRaidSetupOrProgress, Audio::IGlobalAudioPlayer* audioPlayer,
                   MetaStorages::IMainMetaStorage& mainMetaStorage);
    // Once, after Construct: the pools, the displays and the subscriptions.
    void Initialize();

    // Fills the rows of the group and opens the window; CurrentRaidsData is the group before Opened is raised.
    void Show(Core::Raids::StaticRaidGroupData& raidGroupData);
    using BaseDisplayWindow::Show;

    // The row of that raid while the window shows its group, else null.
    RaidInfoDisplay* TryGetRaidDisplay(const Core::Raids::StaticRaidData& raidData) const;
    // The group shown last (kept after closing).
    Core::Raids::StaticRaidGroupData* CurrentRaidsData() const { return _currentRaidsData.Get(); }
    const std::vector<engine::Ref<RaidInfoDisplay>>& VisibleRaidDisplays() const { return _visibleRaidDisplays; }
    RaidInfoDisplay* HighlightedRaidDisplay() const { return _raidToHighlight.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    Displayer::BaseDisplayer* NotAvailableRaidMessage() const { return _notAvailableRaidMessage.Get(); }
    const std::string& EnergyAmountText() const { return _energyAmountText; }
    // The shown group's raids done at least once.
    int CompletedCount() const { return _completedCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void ShowInternal() override;
    void ShowImmediateInternal() override;
    void HideInternal() override;
    void HideImmediateInternal() override;
    void OnDestroy() override;

private:
    void OnRequiredEnterRaid(RaidInfoDisplay& row);
    void OnCloseClicked();
    void ReleaseAllDisplays();
    void SnapToHighlighted();
    void RefreshEnergy();
    void OnStoredResourcesCountChanged(WorldResources::WorldResourceType& resource, int count);

    engine::Ref<Displayer::BaseDisplayer> _displayer;
    engine::Ref<Displayer::BaseDisplayer> _notEnoughEnergyMessage;
    engine::Ref<Displayer::BaseDisplayer> _notAvailableRaidMessage;
    engine::Ref<engine::Text> _raidsNameLabel;
    engine::Ref<World::SimpleProgressBar> _raidsProgressBar;
    engine::Ref<engine::Text> _raidsProgressLabel;
    std::string _raidsProgressFormat = "{0}/{1}";
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _raidsInfoContentParent;
    engine::Ref<RaidInfoDisplay> _raidInfoDisplayTemplate;
    engine::Ref<engine::Transform> _iconsTempContentParent;
    engine::Ref<StoredResources::StoredResourceDisplay> _iconDisplayTemplate;
    engine::Ref<engine::Text> _energyAmountLabel;
    std::string _energyAmountFormat = "{0}/{1}";
    float _snapOffsetY = 600.0f;

    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalRaidsPlayer;
    ShowRaidSetupOrProgressAction _showRaidSetupOrProgress;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Core::Raids::StaticRaidGroupData> _currentRaidsData;
    engine::Ref<RaidInfoDisplay> _raidToHighlight;
    std::shared_ptr<Quorvane::Pool::ComponentStackPool<StoredResources::StoredResourceDisplay>> _resourceIconsPool;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<RaidInfoDisplay>> _displaysPool;
    std::vector<engine::Ref<RaidInfoDisplay>> _visibleRaidDisplays;
    std::string _energyAmountText;
    std::string _progressText;
    int _completedCount = 0;
    engine::EventToken _storedCountChangedToken;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Map::RaidSelection
