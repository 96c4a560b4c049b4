/*
 * Runs the reward screen that ends a raid, from filling in the rewards to reporting one claim.
 * Show fills the icons and labels and starts the wait for the claim button; Claim, pressed
 * directly or reached through an earned ad, starts the second wait. Both waits are float
 * countdowns that Update runs down, and the component is enabled only while one of them runs. Show
 * initializes the screen itself, but Construct must have supplied the ads service before Double is
 * used.
 */
#include "game/ui/Screens/Contracts/RaidFinalUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"

#include <utility>

namespace Quorvane::UI
{

using StoredResources::StoredResourceDisplay;

// The constructor and destructor are defined here because the header only forward-declares
// ComponentStackPool, and the unique_ptr to it needs the complete type to destroy the pool.
RaidFinalUI::RaidFinalUI() = default;
RaidFinalUI::~RaidFinalUI() = default;

void RaidFinalUI::Construct(engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                            engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds)
{
    _audioPlayer = std::move(audioPlayer);
    _gameAds = std::move(gameAds);
}

void RaidFinalUI::Initialize()
{
    // Show calls this too, so the guard keeps the buttons from being subscribed again, which would
    // run each handler twice per press.
    if (_initialized)
        return;
    _initialized = true;
    if (StoredResourceDisplay* iconTemplate = _resultResourceIconTemplate.Get())
    {
        // The pool exists only when there is an icon template; without it Show skips the reward
        // icons and the rest of the screen still works.
        _resourceIconsPool = Quorvane::Pool::ComponentStackPool<StoredResourceDisplay>::CreateInitializableFast(
            iconTemplate, 0, _rewardIconsParent.Get(), true, {});
    }
    // onClick carries no multiplier, so the lambda supplies 1; the doubled claim arrives through
    // OnRewardedFinished with 2.
    if (engine::Button* claim = _claimButton.Get())
        claim->onClick.Subscribe([this] { Claim(1); });
    if (engine::Button* doubled = _rewardX2Button.Get())
        doubled->onClick.Subscribe(this, &RaidFinalUI::Double);
    if (engine::GameObject* warning = _noConnectionWarning.Get())
        warning->SetActive(false);
    HideImmediate();
}

void RaidFinalUI::Show(Core::Raids::StaticRaidData& raidData, ClaimedAction onItemClaimed)
{
    Initialize();
    // Icons of the previous raid are released before new ones are taken, so ShownIcons never mixes
    // two raids.
    StoredResourceDisplay::ReleaseAll(_spawnedIcons);
    StopWaits();
    if (_resourceIconsPool)
        StoredResourceDisplay::ShowRewards(*_resourceIconsPool, raidData.ResultResources(), _rewardIconsParent.Get(),
                                           _spawnedIcons);
    ShowRaidNames(raidData);
    _raidData.Reset(&raidData);
    // Replacing the callback, together with StopWaits above, is what drops a claim that was still
    // waiting.
    _onItemClaimedAction = std::move(onItemClaimed);
    // Undoes the disabling done by the last Claim, which leaves both buttons dead when the screen
    // hides.
    SetButtonsInteractable(true);
    SetClaimButtonShown(false);
    _noConnectionWarningShown = false;
    if (engine::GameObject* warning = _noConnectionWarning.Get())
        warning->SetActive(false);
    _isShown = true;
    if (engine::GameObject* screen = _screen.Get())
        screen->SetActive(true);
    // Set after Initialize and StopWaits, since both put the wait back to -1. A delay of 0 is
    // still a running wait: the button appears on the first Update whose delta time is above 0.
    _claimButtonWait = _delayBeforeShowClaimButton;
    SetEnabled(true);
}

void RaidFinalUI::ShowRaidNames(const Core::Raids::StaticRaidData& raidData)
{
    const Core::Raids::StaticRaidGroupData* group = raidData.RaidGroup();
    if (engine::Text* label = _raidGroupNameLabel.Get())
        label->SetText(group ? group->FancyGroupName() : std::string());
    // The level counts from 1: with the default format, the raid at index 2 of its group reads
    // "Level 3".
    if (engine::Text* label = _raidNameLabel.Get())
    {
        // A raid missing from its group (or of none) is numbered 0.
        TextFormat::Format(_labelText, _levelNameFormat, group ? group->IndexOfRaid(&raidData) + 1 : 0);
        label->SetText(_labelText);
    }
}

void RaidFinalUI::Claim(int multiplier)
{
    // A claim already waiting wins: a second press or a late ad reward can't change its multiplier
    // or restart the delay.
    if (!_isShown || IsClaiming())
        return;
    SetButtonsInteractable(false);
    _claimMultiplier = multiplier;
    _claimWait = _delayBeforeHide;
    // Update has usually switched the component off once the claim button was revealed, so it must
    // be enabled again or the wait would never run down.
    SetEnabled(true);
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(true);
}

void RaidFinalUI::Double()
{
    if (!_isShown || IsClaiming())
        return;
    Core::AnalyticsAndAdvertisement::IGameAds* gameAds = _gameAds.Get();
    // Checked before the click and the placement report, so a screen without ads fails before
    // anything is played or reported.
    if (!gameAds)
        Helpers::ThrowMisconfigured(*this, "RaidFinalUI", "was not constructed with the ads service");
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(true);
    gameAds->RewardedButtonActive(DoublePlacement);
    // The answer may come later, when the screen (or the scene) is gone.
    gameAds->ShowRewarded(DoublePlacement,
                          [self = engine::Ref<RaidFinalUI>(this)](bool success)
                          {
                              if (RaidFinalUI* screen = self.Get())
                                  screen->OnRewardedFinished(success);
                          });
}

void RaidFinalUI::OnRewardedFinished(bool success)
{
    if (success)
    {
        // Goes through Claim so that the same guard applies: the reward is ignored if the screen
        // is hidden or a claim is already waiting.
        Claim(2);
        return;
    }
    _noConnectionWarningShown = true;
    if (engine::GameObject* warning = _noConnectionWarning.Get())
        warning->SetActive(true);
}

// Also cancels a waiting claim: its callback stays stored but isn't called, and the next Show
// replaces it.
void RaidFinalUI::HideImmediate()
{
    StopWaits();
    _isShown = false;
    if (engine::GameObject* screen = _screen.Get())
        screen->SetActive(false);
}

void RaidFinalUI::StopWaits()
{
    _claimButtonWait = -1.0f;
    _claimWait = -1.0f;
    SetEnabled(false);
}

// The waits are independent and can overlap, as when a double is earned before the claim button is
// revealed. A wait of 1.0 s with frames of 0.25 s stands at 0 after four frames and ends on the
// fifth, because only a value below 0 counts as finished.
void RaidFinalUI::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    if (_claimButtonWait >= 0.0f)
    {
        _claimButtonWait -= deltaTime;
        if (_claimButtonWait < 0.0f)
            SetClaimButtonShown(true);
    }
    if (_claimWait >= 0.0f)
    {
        _claimWait -= deltaTime;
        if (_claimWait < 0.0f)
        {
            // The screen is marked hidden before the callback runs, so a Show made inside the
            // callback isn't undone afterwards.
            _isShown = false;
            if (engine::GameObject* screen = _screen.Get())
                screen->SetActive(false);
            // Taken out first: the callback may show the screen again.
            ClaimedAction action = std::move(_onItemClaimedAction);
            _onItemClaimedAction = nullptr;
            if (action)
                action(_claimMultiplier);
        }
    }
    // Tested after the callback: if that showed the screen again, the new claim button wait is 0
    // or more and the component stays enabled.
    if (_claimButtonWait < 0.0f && _claimWait < 0.0f)
        SetEnabled(false);
}

void RaidFinalUI::SetButtonsInteractable(bool interactable)
{
    if (engine::Button* claim = _claimButton.Get())
        claim->SetInteractable(interactable);
    if (engine::Button* doubled = _rewardX2Button.Get())
        doubled->SetInteractable(interactable);
}

void RaidFinalUI::SetClaimButtonShown(bool shown)
{
    // The flag is kept even when no button is assigned, so ClaimButtonShown still follows the
    // flow.
    _claimButtonShown = shown;
    if (engine::Button* claim = _claimButton.Get())
        claim->GetGameObject().SetActive(shown);
}

// Only the scene references, the level format and the two delays are visited; services, raid,
// callback and waits come from Construct and Show at run time.
void RaidFinalUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_screen", _screen);
    visitor("_rewardX2Button", _rewardX2Button);
    visitor("_claimButton", _claimButton);
    visitor("_noConnectionWarning", _noConnectionWarning);
    visitor("_levelNameFormat", _levelNameFormat);
    visitor("_raidNameLabel", _raidNameLabel);
    visitor("_raidGroupNameLabel", _raidGroupNameLabel);
    visitor("_resultResourceIconTemplate", _resultResourceIconTemplate);
    visitor("_rewardIconsParent", _rewardIconsParent);
    visitor("_delayBeforeShowClaimButton", _delayBeforeShowClaimButton);
    visitor("_delayBeforeHide", _delayBeforeHide);
}

} // namespace Quorvane::UI
