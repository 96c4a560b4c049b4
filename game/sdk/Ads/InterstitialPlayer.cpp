/*
 * Keeps the pause flag and the countdown value for interstitials in step with scene loading. Once
 * Initialize has subscribed, a load that starts raises the flag and refills the time; the flag
 * stays up until EndSceneChangePause is called.
 */
#include "game/sdk/Ads/InterstitialPlayer.h"

#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

#include <utility>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

InterstitialPlayer::InterstitialPlayer(ISceneChanger& sceneChanger, float delayBeforeShowInterstitial,
                                       Callback interstitialStarted, Callback interstitialEnded)
    : _sceneChanger(sceneChanger), _delayBeforeShowInterstitial(delayBeforeShowInterstitial),
      _timeLeft(delayBeforeShowInterstitial), _interstitialStarted(std::move(interstitialStarted)),
      _interstitialEnded(std::move(interstitialEnded))
{
}

InterstitialPlayer::~InterstitialPlayer()
{
    // The subscription was made with this object's address, so it must go before the object does.
    if (ISceneChanger* sceneChanger = _sceneChanger.Get())
        sceneChanger->StartedLoadingScene().UnsubscribeAll(this);
}

void InterstitialPlayer::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _sceneChanger->StartedLoadingScene().Subscribe(this, &InterstitialPlayer::OnStartedLoadingScene);
}

void InterstitialPlayer::OnStartedLoadingScene(const SceneData&)
{
    _sceneChangeRunning = true;
    // With a delay of 60, TimeLeft is 60 again here whatever it was; ending the pause leaves it
    // alone.
    _timeLeft = _delayBeforeShowInterstitial;
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
