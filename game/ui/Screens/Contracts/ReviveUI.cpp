/*
 * Drives the revive offer: a SimpleTimer counts down while the player accepts through a rewarded
 * ad or refuses. Update advances the timer and Refresh turns the time left into the fill and the
 * label seconds. Every refusal, by button or by timeout, ends in Deny, and an earned ad ends in
 * DoRevive; both hide the screen before calling the handler. Initialize must run before the first
 * Show, or the end of the countdown refuses nothing.
 */
#include "game/ui/Screens/Contracts/ReviveUI.h"

#include "engine/core/Time.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvane::UI
{

// The timer starts at the same 100 s as _totalReviveTime; Show replaces both. The destructor
// stands here because SimpleTimer is only forward-declared in the header.
ReviveUI::ReviveUI() : _reviveTimer(std::make_unique<Helpers::SimpleTimer>(100.0f)) {}
ReviveUI::~ReviveUI() = default;

void ReviveUI::Construct(engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds,
                         engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer)
{
    _gameAds = std::move(gameAds);
    _audioPlayer = std::move(audioPlayer);
}

void ReviveUI::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _reviveTimer->Finished.Subscribe(this, &ReviveUI::OnReviveTimerFinished);
}

void ReviveUI::Show(Callback reviveAccepted, Callback reviveDenied, float reviveTime)
{
    _reviveAccepted = std::move(reviveAccepted);
    _reviveDenied = std::move(reviveDenied);
    _totalReviveTime = reviveTime;
    _reviveTimer->SetTimeLeft(reviveTime);
    _noConnectionWarningShown = false;
    _isShown = true;
    // Needs the total and the time left set above, so that the first frame shows the new countdown
    // and not the old one.
    Refresh();
    SetEnabled(true);
}

void ReviveUI::Update()
{
    if (!_isShown)
        return;
    // The countdown's end refuses, which hides the screen.
    _reviveTimer->Update(engine::Time::DeltaTime());
    // The timer may have run out just now and hidden the screen through Deny; the values set for
    // the end are then left alone.
    if (_isShown)
        Refresh();
}

void ReviveUI::Refresh()
{
    const float left = _reviveTimer->TimeLeft();
    // With 10 s in total and 2.5 s left the fill is 0.25 and the label shows 2, while 3.5 s would
    // show 4. A total of 0 gives a fill of 0 instead of a division by zero.
    _fillAmount = _totalReviveTime > 0.0f ? std::clamp(left / _totalReviveTime, 0.0f, 1.0f) : 0.0f;
    _timerLeftSeconds = static_cast<int>(std::nearbyint(std::max(left, 0.0f))); // halves to even
}

void ReviveUI::OnReviveTimerFinished(Helpers::SimpleTimer&)
{
    // Zeroed before Deny, because its handler may call Show, whose fresh values must not be
    // overwritten.
    _fillAmount = 0.0f;
    _timerLeftSeconds = 0;
    Deny();
}

void ReviveUI::Hide()
{
    _isShown = false;
    SetEnabled(false);
}

void ReviveUI::HideImmediate()
{
    _isShown = false;
    SetEnabled(false);
}

void ReviveUI::Deny()
{
    if (!_isShown)
        return;
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(false);
    // Hidden first, so a handler that shows the screen again leaves it shown.
    Hide();
    // Copied: the handler may show the screen again, which replaces the callbacks.
    Callback denied = _reviveDenied;
    if (denied)
        denied();
}

void ReviveUI::Accept()
{
    if (!_isShown)
        return;
    Core::AnalyticsAndAdvertisement::IGameAds* gameAds = _gameAds.Get();
    if (!gameAds)
        Helpers::ThrowMisconfigured(*this, "ReviveUI", "was not constructed with the ads service");
    if (Audio::IGlobalAudioPlayer* audioPlayer = _audioPlayer.Get())
        audioPlayer->PlayClickSound(true);
    // The answer may come later, when the screen (or the scene) is gone.
    gameAds->ShowRewarded(RevivePlacement,
                          [self = engine::Ref<ReviveUI>(this)](bool success)
                          {
                              if (ReviveUI* screen = self.Get())
                                  screen->OnRewardedFinished(success);
                          });
}

void ReviveUI::OnRewardedFinished(bool success)
{
    // The countdown goes on during the ad; if it runs out first, the refusal has already been
    // given and the late answer is dropped.
    if (!_isShown)
        return;
    if (!success)
    {
        _noConnectionWarningShown = true;
        return;
    }
    DoRevive();
}

// Makes no check of its own that the screen is shown; OnRewardedFinished checks before calling it.
void ReviveUI::DoRevive()
{
    Hide();
    // Copied for the same reason as in Deny: a Show from inside the handler assigns to the stored
    // callback.
    Callback accepted = _reviveAccepted;
    if (accepted)
        accepted();
}

} // namespace Quorvane::UI
