#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
} // namespace Quorvane::Progression

namespace Quorvane::WorldJobs
{
class LevelWorldJobs;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

class IGameAds;

// Asks the ads service for an interstitial at the scene's moments: each newly shown progression step
// ("int_mission_completed") and the scene's start ("int_location_changed"). The ads service decides whether one is
// shown.
class GameInterstitialAdsPlayer final : public engine::Component
{
public:
    static constexpr const char* MISSION_COMPLETED_PLACEMENT = "int_mission_completed";
    static constexpr const char* LOCATION_CHANGED_PLACEMENT = "int_location_changed";

    void Construct(IGameAds& gameAds, Progression::LevelProgression& levelProgression, Characters::Player& player,
                   WorldJobs::LevelWorldJobs& levelJobs);
    void Initialize();

protected:
    void OnDestroy() override;

private:
    void OnShowedNewTarget(Level::Progression::ProgressTarget& target);

    engine::Ref<IGameAds> _gameAds;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<WorldJobs::LevelWorldJobs> _levelJobs;
    bool _initialized = false;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
