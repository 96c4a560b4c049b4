#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"

#include <string_view>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Combat::Raid
{
class ActiveRaidData;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI::Details
{
class TimeLeftTimerText;
}

namespace Quorvane::UI::World
{
class SimpleProgressBar;
}

namespace Quorvane::UI::Map
{

class RaidSoldierPreviewButton;

// One running raid: its name, how far its current phase (going, raiding, returning) has run, the time left in
// it and who went. The player may skip the rest of the phase by a rewarded ad, or for free while the window
// allows it (the raid skip tutorial does); every opening forbids the free skip again.
class RaidProgressDisplay final : public BaseDisplayWindow
{
public:
    static constexpr std::string_view SKIP_PLACEMENT = "rew_raid_travel_skip";

    using SkippedEvent = engine::Event<RaidProgressDisplay&>;

    // The audio player is optional.
    void Construct(Characters::GlobalPlayerProgression& globalPlayerProgression, Audio::IGlobalAudioPlayer* audioPlayer,
                   Core::AnalyticsAndAdvertisement::IGameAds& gameAds);
    // Once, after Construct: the displays, the cards and the buttons; nothing refreshes until Show.
    void Initialize();

    // Fills the window from the raid and opens it, the free skip forbidden before Opened is raised.
    void Show(Combat::Raid::ActiveRaidData& activeRaidData);
    using BaseDisplayWindow::Show;
    void SetCanSkipWithoutAd(bool canSkipWithoutAd);
    // The raid's return: the window lets it go, since the raids service frees it at the end of the frame.
    void ForgetRaid(const Combat::Raid::ActiveRaidData& activeRaidData);

    // The current raid's phase progress and time left, as every frame from Show on.
    void Refresh();

    // What the skip button does: skips at once when free, else through a rewarded ad.
    void Skip();
    // What the close button does.
    void Close();

    // Null before the first Show and once the shown raid has returned.
    Combat::Raid::ActiveRaidData* CurrentRaid() const { return _currentRaid.Get(); }
    engine::Button* SkipButton() const { return _skipButton.Get(); }
    bool CanSkipWithoutAd() const { return _canSkipWithoutAd; }
    bool IsRefreshing() const { return _refreshEnabled; }
    RaidSoldierPreviewButton* PlayerPreview() const { return _playerPreview.Get(); }
    const std::vector<engine::Ref<RaidSoldierPreviewButton>>& SoldiersPreview() const { return _soldiersPreview; }
    const std::vector<engine::Ref<engine::GameObject>>& EmptySoldierPreviews() const { return _emptySoldierPreviews; }
    Displayer::BaseDisplayer* NoInternetMessage() const { return _noInternetMessage.Get(); }
    engine::GameObject* SkipWithAdText() const { return _skipWithAdText.Get(); }
    engine::GameObject* SkipWithoutAdText() const { return _skipWithoutAdText.Get(); }
    engine::Text* RaidNameLabel() const { return _raidNameLabel.Get(); }
    World::SimpleProgressBar* PhaseProgress() const { return _progressDisplay.Get(); }
    Details::TimeLeftTimerText* TimeLeft() const { return _timeLeft.Get(); }

    // After a skip: the phase is over and the window closed.
    SkippedEvent Skipped;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void ShowInternal() override;
    void ShowImmediateInternal() override;
    void HideInternal() override;
    void HideImmediateInternal() override;
    void Update() override;

private:
    void FillMembers(const Combat::Raid::ActiveRaidData& raid);
    void SkipCurrentPhase();
    void OnRewardedSkip(bool success);
    void PlayClick(bool successful);

    engine::Ref<Displayer::BaseDisplayer> _displayer;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _skipButton;
    engine::Ref<Displayer::BaseDisplayer> _noInternetMessage;
    engine::Ref<RaidSoldierPreviewButton> _playerPreview;
    std::vector<engine::Ref<RaidSoldierPreviewButton>> _soldiersPreview;
    std::vector<engine::Ref<engine::GameObject>> _emptySoldierPreviews;
    engine::Ref<engine::Text> _raidNameLabel;
    engine::Ref<World::SimpleProgressBar> _progressDisplay;
    engine::Ref<Details::TimeLeftTimerText> _timeLeft;
    engine::Ref<engine::GameObject> _skipWithAdText;
    engine::Ref<engine::GameObject> _skipWithoutAdText;

    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    bool _canSkipWithoutAd = false;
    // Owned by the raids service: let go at its return (ForgetRaid), and empty once the service frees it.
    engine::Ref<Combat::Raid::ActiveRaidData> _currentRaid;
    bool _refreshEnabled = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Map
