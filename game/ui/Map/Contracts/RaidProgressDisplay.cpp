/*
 * Shows one running raid and lets the player skip its current phase. Show stores the raid, fills
 * the name and the cards once and turns on the refresh, after which Update re-reads the bar and
 * the time left. Skip goes to SkipCurrentPhase directly or through the answer of a rewarded ad,
 * and a skip that goes through ends with the window hidden and Skipped raised. The calls must come
 * in the order Construct, Initialize, Show. The raid belongs to someone else, so code that uses it
 * later than Show tests the reference first.
 */
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/Player/Contracts/PlayerMainData.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

#include <algorithm>
#include <string>

namespace Quorvane::UI::Map
{

namespace
{
// The hero's raid once it has arrived: its time stands still until its raid scene ends it.
bool WaitsForTheHero(const Combat::Raid::ActiveRaidData& raid)
{
    // Without the hero this is false in every state; with him it is true in every state but
    // GoingToTarget.
    return raid.HasPlayer() && raid.CurrentState() != Combat::Raid::RaidState::GoingToTarget;
}
} // namespace

void RaidProgressDisplay::Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                                    Audio::IGlobalAudioPlayer* audioPlayer,
                                    Core::AnalyticsAndAdvertisement::IGameAds& gameAds)
{
    _globalPlayerProgression = engine::Ref<Characters::GlobalPlayerProgression>(globalPlayerProgression);
    _audioPlayer.Reset(audioPlayer);
    _gameAds = engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds>(gameAds);
}

void RaidProgressDisplay::Initialize()
{
    // A second call stops here, or each button would get its handler twice and one press would act
    // twice.
    if (_initialized)
        return;
    // Reports a missing part by its field name at start-up, so that later code can use _displayer,
    // the buttons and the cards without testing them.
    const auto require = [this](bool present, const char* field)
    {
        if (!present)
            Helpers::ThrowMisconfigured(*this, "RaidProgressDisplay", std::string("has no ") + field);
    };
    require(static_cast<bool>(_displayer), "_displayer");
    require(static_cast<bool>(_closeButton), "_closeButton");
    require(static_cast<bool>(_skipButton), "_skipButton");
    require(static_cast<bool>(_noInternetMessage), "_noInternetMessage");
    require(static_cast<bool>(_playerPreview), "_playerPreview");
    require(static_cast<bool>(_progressDisplay), "_progressDisplay");
    require(static_cast<bool>(_timeLeft), "_timeLeft");
    for (const auto& card : _soldiersPreview)
        require(static_cast<bool>(card), "empty entry in _soldiersPreview");
    // FillMembers uses one index for both lists: with 4 cards and 3 empty-slot objects, slot 3
    // would read past the end of the shorter list. The entries of _emptySoldierPreviews may
    // themselves be null, and are tested where they are used.
    if (_emptySoldierPreviews.size() != _soldiersPreview.size())
        Helpers::ThrowMisconfigured(*this, "RaidProgressDisplay",
                                    "needs one _emptySoldierPreviews entry per _soldiersPreview card");
    // Set only once the checks have passed, so an Initialize that failed on a missing field can be
    // called again.
    _initialized = true;

    _displayer->Initialize();
    _progressDisplay->Initialize();
    _timeLeft->Initialize();
    _playerPreview->Initialize();
    _noInternetMessage->Initialize();
    // Hidden until OnRewardedSkip is told that the ad did not succeed.
    _noInternetMessage->HideImmediate();
    for (const auto& card : _soldiersPreview)
        card->Initialize();
    _closeButton->onClick.Subscribe([this] { Close(); });
    _skipButton->onClick.Subscribe([this] { Skip(); });
    _refreshEnabled = false;
}

void RaidProgressDisplay::Show(Combat::Raid::ActiveRaidData& activeRaidData)
{
    // Stored before Refresh, which reads the raid from this field and does nothing while it is
    // empty.
    _currentRaid = &activeRaidData;
    if (engine::Text* name = _raidNameLabel.Get())
    {
        const Core::SceneData* scene = activeRaidData.RaidToPlay().RaidScene().Get();
        // A raid without a scene gets an empty label, so that the name of the raid shown before
        // does not stay.
        name->SetText(scene ? std::string_view(scene->FancyName()) : std::string_view());
    }
    Refresh();
    FillMembers(activeRaidData);
    // Done before the base class opens the window, so that a listener to the opening can allow the
    // free skip without having it taken back here.
    SetCanSkipWithoutAd(false);
    _refreshEnabled = true;
    BaseDisplayWindow::Show();
}

void RaidProgressDisplay::Refresh()
{
    // Empty before the first Show, after ForgetRaid and once the raid has been freed; the bar and
    // the timer then keep their last values.
    if (!_currentRaid)
        return;
    if (World::SimpleProgressBar* progress = _progressDisplay.Get())
        progress->SetProgressAmount(_currentRaid->StatePassedTimeNormalized());
    if (Details::TimeLeftTimerText* timeLeft = _timeLeft.Get())
        timeLeft->SetTimeLeftBySecondsLeft(_currentRaid->StateMoveLeftTime());
}

void RaidProgressDisplay::Update()
{
    if (_refreshEnabled)
        Refresh();
}

// Fills the slots from the front and shows the empty object in those left over. With 4 slots, the
// hero and 2 soldiers, the hero takes slot 0, the soldiers get cards 1 and 2, and slot 3 shows its
// empty object.
void RaidProgressDisplay::FillMembers(const Combat::Raid::ActiveRaidData& raid)
{
    const std::size_t slots = _soldiersPreview.size();
    std::size_t filled = 0;
    if (RaidSoldierPreviewButton* hero = _playerPreview.Get())
    {
        if (raid.HasPlayer())
        {
            const Characters::PlayerMainData* data =
                _globalPlayerProgression ? _globalPlayerProgression->CurrentPlayerMainData() : nullptr;
            if (data)
                hero->SetVisualData(data->Icon(), data->Name(), data->Power(), data->WarriorTypeIcon(),
                                    data->ShieldAmount());
            hero->Show();
            // The hero's card stands over the first slot.
            if (slots > 0)
            {
                _soldiersPreview[0]->Hide();
                if (engine::GameObject* empty = _emptySoldierPreviews[0].Get())
                    empty->SetActive(false);
                filled = 1;
            }
        }
        else
        {
            hero->Hide();
        }
    }
    for (const auto& member : raid.RaidMembers())
    {
        // Members beyond the last slot get no card.
        if (filled >= slots)
            break;
        // A null entry takes no slot, so the cards stay without gaps.
        if (!member)
            continue;
        const Characters::Visual::CharacterData* head = member->HeadData();
        const Combat::PlayerSquad::SquadSoldierProgressData* progress = member->CurrentProgressData();
        RaidSoldierPreviewButton& card = *_soldiersPreview[filled];
        // A member without head or progress data still gets a card, with null icons and zeros in
        // place of what is missing.
        card.SetVisualData(head ? head->Icon() : nullptr, member->Name(), progress ? progress->Power() : 0,
                           progress ? progress->WarriorTypeIcon() : nullptr, progress ? progress->ShieldAmount() : 0);
        card.Show();
        if (engine::GameObject* empty = _emptySoldierPreviews[filled].Get())
            empty->SetActive(false);
        ++filled;
    }
    // Also clears the cards left from a raid with more members, since the window is filled anew
    // for each raid.
    for (std::size_t slot = filled; slot < slots; ++slot)
    {
        _soldiersPreview[slot]->Hide();
        if (engine::GameObject* empty = _emptySoldierPreviews[slot].Get())
            empty->SetActive(true);
    }
}

void RaidProgressDisplay::SetCanSkipWithoutAd(bool canSkipWithoutAd)
{
    // Skip reads this flag and not the labels, so either label may be missing. The labels are
    // switched in opposite ways, so the two never show together.
    _canSkipWithoutAd = canSkipWithoutAd;
    if (engine::GameObject* withAd = _skipWithAdText.Get())
        withAd->SetActive(!canSkipWithoutAd);
    if (engine::GameObject* withoutAd = _skipWithoutAdText.Get())
        withoutAd->SetActive(canSkipWithoutAd);
}

void RaidProgressDisplay::ForgetRaid(const Combat::Raid::ActiveRaidData& activeRaidData)
{
    // The return of another raid must not clear the one on show.
    if (_currentRaid.Get() != &activeRaidData)
        return;
    _currentRaid = nullptr;
    _refreshEnabled = false;
}

void RaidProgressDisplay::Skip()
{
    PlayClick(true);
    // A raid waiting for the hero has no wait left to skip: the skip takes him back into it, with no ad.
    const Combat::Raid::ActiveRaidData* raid = _currentRaid.Get();
    if (_canSkipWithoutAd || (raid && WaitsForTheHero(*raid)))
    {
        SkipCurrentPhase();
        return;
    }
    Core::AnalyticsAndAdvertisement::IGameAds* ads = _gameAds.Get();
    if (!ads)
    {
        // Without an ads service the press counts as a failed ad: the message appears and the
        // phase runs on.
        OnRewardedSkip(false);
        return;
    }
    // The ad may answer after the scene has gone.
    engine::Ref<RaidProgressDisplay> self(this);
    ads->ShowRewarded(SKIP_PLACEMENT,
                      [self](bool success)
                      {
                          if (RaidProgressDisplay* window = self.Get())
                              window->OnRewardedSkip(success);
                      });
}

void RaidProgressDisplay::OnRewardedSkip(bool success)
{
    if (!success)
    {
        if (Displayer::BaseDisplayer* message = _noInternetMessage.Get())
            message->Show();
        // After a failure the window stays open and Skipped is not raised, so the player can press
        // again.
        return;
    }
    SkipCurrentPhase();
}

void RaidProgressDisplay::SkipCurrentPhase()
{
    // The skip may end the raid (its return), which makes the map screen close the window and let it go.
    if (Combat::Raid::ActiveRaidData* raid = _currentRaid.Get())
    {
        // Tested again here because an ad may have run since the press: the raid can have arrived
        // in the meantime, and then the hero is sent into it instead of a wait being skipped.
        if (!WaitsForTheHero(*raid))
            raid->SkipWaitTime();
        else if (auto* raids = Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>())
            raids->ActivatePlayerActiveRaid(*raid);
    }
    // Runs with or without a raid, so a skip pressed after ForgetRaid still closes the window and
    // raises Skipped.
    Hide();
    Skipped.Raise(*this);
}

void RaidProgressDisplay::Close()
{
    PlayClick(false);
    Hide();
}

void RaidProgressDisplay::PlayClick(bool successful)
{
    // The skip button passes true and the close button false; without an audio player the click is
    // silent.
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(successful);
}

void RaidProgressDisplay::ShowInternal()
{
    // The base window's four show and hide hooks all drive _displayer without a null test, relying
    // on Initialize having checked it.
    _displayer->Show();
}

void RaidProgressDisplay::ShowImmediateInternal()
{
    _displayer->ShowImmediate();
}

void RaidProgressDisplay::HideInternal()
{
    _displayer->Hide();
}

void RaidProgressDisplay::HideImmediateInternal()
{
    _displayer->HideImmediate();
}

void RaidProgressDisplay::Reflect(engine::FieldVisitor& visitor)
{
    // After the base fields, only the references to the window's own parts are visited; the raid,
    // the services and the flags are left to Construct, Initialize and Show.
    BaseDisplayWindow::Reflect(visitor);
    visitor("_displayer", _displayer);
    visitor("_closeButton", _closeButton);
    visitor("_skipButton", _skipButton);
    visitor("_noInternetMessage", _noInternetMessage);
    visitor("_playerPreview", _playerPreview);
    visitor("_soldiersPreview", _soldiersPreview);
    visitor("_emptySoldierPreviews", _emptySoldierPreviews);
    visitor("_raidNameLabel", _raidNameLabel);
    visitor("_progressDisplay", _progressDisplay);
    visitor("_timeLeft", _timeLeft);
    visitor("_skipWithAdText", _skipWithAdText);
    visitor("_skipWithoutAdText", _skipWithoutAdText);
}

} // namespace Quorvane::UI::Map
