#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
}

namespace Quorvane::Helpers
{
class SimpleTimer;
}

namespace Quorvane::UI
{

// The revive offer after the hero's death: a countdown (its fill and whole seconds left), a revive button that
// plays the rewarded ad and a close button. The death handler hears the outcome through the two callbacks it
// handed to Show: accepted once the ad was earned, refused on the close button or when the countdown runs out.
// A failed ad shows the no-connection notice; the screen stays and the countdown goes on. Its per-frame work runs
// only while it is shown. Its looks are the scene's; the flow stands here.
class ReviveUI : public engine::Component
{
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view RevivePlacement = "rew_revive_player";

    ReviveUI();
    ~ReviveUI() override;

    // The main canvas hands both over before Initialize.
    void Construct(engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds,
                   engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer);
    // The countdown's end refuses; once.
    void Initialize();

    // Opens with a countdown of `reviveTime` seconds. [Limit: >= 0]
    void Show(Callback reviveAccepted, Callback reviveDenied, float reviveTime);
    void Hide();
    void HideImmediate();

    // The revive button: a click, then the rewarded ad; earned: hidden and accepted. An answer after the screen
    // was hidden gives nothing.
    void Accept();
    // The close button (and the countdown's end): the failure click, hidden, refused.
    void Deny();
    // Hides and accepts without an ad; nothing calls it.
    void DoRevive();

    bool IsShown() const { return _isShown; }
    bool NoConnectionWarningShown() const { return _noConnectionWarningShown; }
    // Time left over the whole time, clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    // The label's whole seconds left, halves to even.
    int TimerLeftSeconds() const { return _timerLeftSeconds; }

protected:
    void Update() override;

private:
    void OnReviveTimerFinished(Helpers::SimpleTimer& timer);
    void OnRewardedFinished(bool success);
    void Refresh();

    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Callback _reviveAccepted;
    Callback _reviveDenied;
    // The countdown, created with 100 s.
    std::unique_ptr<Helpers::SimpleTimer> _reviveTimer;
    float _totalReviveTime = 100.0f;
    float _fillAmount = 1.0f;
    int _timerLeftSeconds = 100;
    bool _isShown = false;
    bool _noConnectionWarningShown = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI
