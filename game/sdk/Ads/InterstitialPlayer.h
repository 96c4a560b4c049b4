#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
} // namespace Quorvane::Core

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The ads service's interstitial pacing: a scene change pauses it until the next scene hands it its countdown
// display. There is no ad network on this platform, so it never starts an interstitial itself.
class InterstitialPlayer
{
public:
    using Callback = std::function<void()>;

    // Delay between two interstitials. [Units: s] [Limit: >= 0]
    InterstitialPlayer(ISceneChanger& sceneChanger, float delayBeforeShowInterstitial, Callback interstitialStarted,
                       Callback interstitialEnded);
    ~InterstitialPlayer();
    InterstitialPlayer(const InterstitialPlayer&) = delete;
    InterstitialPlayer& operator=(const InterstitialPlayer&) = delete;

    // Follows the scene changes from now on; once.
    void Initialize();
    // The next scene is ready: the scene-change pause ends.
    void EndSceneChangePause() { _sceneChangeRunning = false; }

    bool SceneChangeRunning() const { return _sceneChangeRunning; }
    float TimeLeft() const { return _timeLeft; }

private:
    void OnStartedLoadingScene(const SceneData& scene);

    engine::Ref<ISceneChanger> _sceneChanger;
    float _delayBeforeShowInterstitial;
    float _timeLeft;
    Callback _interstitialStarted;
    Callback _interstitialEnded;
    bool _sceneChangeRunning = false;
    bool _initialized = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
