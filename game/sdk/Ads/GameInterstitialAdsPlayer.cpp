/*
 * Turns scene moments into interstitial requests by placement name. Initialize needs the
 * references from Construct, since it subscribes to the progression and sends the location request
 * right away; after that each ShowedNewTarget event sends one mission request, until OnDestroy
 * unsubscribes.
 */
#include "game/sdk/Ads/GameInterstitialAdsPlayer.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void GameInterstitialAdsPlayer::Construct(IGameAds& gameAds, Progression::LevelProgression& levelProgression,
                                          Characters::Player& player, WorldJobs::LevelWorldJobs& levelJobs)
{
    _gameAds = engine::Ref<IGameAds>(gameAds);
    _levelProgression = engine::Ref<Progression::LevelProgression>(levelProgression);
    _player = engine::Ref<Characters::Player>(player);
    _levelJobs = engine::Ref<WorldJobs::LevelWorldJobs>(levelJobs);
}

void GameInterstitialAdsPlayer::Initialize()
{
    // A second call would subscribe twice, doubling the mission requests, and ask for the location
    // placement again.
    if (_initialized)
        return;
    _initialized = true;
    _levelProgression->ShowedNewTarget().Subscribe(this, &GameInterstitialAdsPlayer::OnShowedNewTarget);
    _gameAds->ShowInterstitial(LOCATION_CHANGED_PLACEMENT);
}

void GameInterstitialAdsPlayer::OnShowedNewTarget(Level::Progression::ProgressTarget&)
{
    _gameAds->ShowInterstitial(MISSION_COMPLETED_PLACEMENT);
}

void GameInterstitialAdsPlayer::OnDestroy()
{
    // The reference is still null here when Construct never ran, and then there is nothing to
    // unsubscribe from.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        progression->ShowedNewTarget().UnsubscribeAll(this);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
