#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::UI::StoredResources
{
class StoredResourceDisplay;
}

namespace Quorvane::UI
{

// The raid reward screen, shown once the raid's reward chest is open: the raid's rewards as icons with their
// amounts, the raid group's name and the raid's level in it, a claim button revealed after a delay, and a double
// button behind a rewarded ad. The choice is reported once, a moment later, as a multiplier of 1 or 2. Claim and
// Double are what its buttons run. The labels and the icons are optional parts: a screen without them shows none.
class RaidFinalUI final : public engine::Component
{
public:
    using ClaimedAction = std::function<void(int rewardMultiplier)>;

    static constexpr std::string_view DoublePlacement = "rew_raid_resources_double";

    // The main canvas hands the ads over; the audio player is optional.
    RaidFinalUI();
    ~RaidFinalUI() override;

    void Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds);
    // Once: wires the buttons and hides the screen.
    void Initialize();

    // Shows the screen for the raid; a claim still waiting is dropped and its callback never called.
    void Show(Core::Raids::StaticRaidData& raidData, ClaimedAction onItemClaimed);
    // The claim button (1) or an earned double (2): the buttons go dead, and after the hide delay the screen
    // hides and the callback gets the multiplier.
    void Claim(int multiplier);
    // The double button: a click, then the rewarded ad; earned claims twice the reward, otherwise the
    // no-connection warning shows and the buttons stay live.
    void Double();
    void HideImmediate();

    bool IsShown() const { return _isShown; }
    bool IsClaiming() const { return _claimWait >= 0.0f; }
    bool ClaimButtonShown() const { return _claimButtonShown; }
    bool NoConnectionWarningShown() const { return _noConnectionWarningShown; }
    Core::Raids::StaticRaidData* ShownRaid() const { return _raidData.Get(); }
    // The reward icons on screen, in the raid's reward order.
    const std::vector<engine::Ref<StoredResources::StoredResourceDisplay>>& ShownIcons() const { return _spawnedIcons; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void SetButtonsInteractable(bool interactable);
    void SetClaimButtonShown(bool shown);
    void OnRewardedFinished(bool success);
    void StopWaits();
    void ShowRaidNames(const Core::Raids::StaticRaidData& raidData);

    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::Button> _rewardX2Button;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::GameObject> _noConnectionWarning;
    std::string _levelNameFormat = "Level {0}";
    engine::Ref<engine::Text> _raidNameLabel;
    engine::Ref<engine::Text> _raidGroupNameLabel;
    engine::Ref<StoredResources::StoredResourceDisplay> _resultResourceIconTemplate;
    engine::Ref<engine::Transform> _rewardIconsParent;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeShowClaimButton = 0.0f;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeHide = 1.0f;

    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    ClaimedAction _onItemClaimedAction;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<StoredResources::StoredResourceDisplay>> _resourceIconsPool;
    std::vector<engine::Ref<StoredResources::StoredResourceDisplay>> _spawnedIcons;
    std::string _labelText;
    bool _initialized = false;
    bool _isShown = false;
    bool _claimButtonShown = false;
    bool _noConnectionWarningShown = false;
    // Seconds left of each wait; below 0 while none runs.
    float _claimButtonWait = -1.0f;
    float _claimWait = -1.0f;
    int _claimMultiplier = 1;
};

} // namespace Quorvane::UI
