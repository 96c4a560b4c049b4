/*
 * Binds the SDK layer's types to text names in the engine's component registry, which the caller
 * hands in. Each name repeats the class name without its namespace. One type, the analytics event
 * data, is registered as an asset and the others as components.
 */
#include "game/sdk/SdkRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/sdk/Ads/GameInterstitialAdsPlayer.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/sdk/Analytics/Triggers/AdditionalLevelAnalytic.h"
#include "game/sdk/Analytics/Triggers/AnalyticChestEvent.h"
#include "game/sdk/Analytics/Triggers/AnalyticTriggerEvent.h"
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"
#include "game/sdk/Analytics/Triggers/CompleteProgressionTargetAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/CompleteStateAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/MapOpenedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/RaidMapStartedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/RaidSelectionOpenedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/RaidTeamSelectionOpenedAnalyticEvent.h"
#include "game/sdk/Analytics/Triggers/ShowRateUsAfterTarget.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"
#include "game/sdk/Pexilo/PexiloStarter.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalizationText.h"
#include "game/sdk/Remote/RemoteActions/SetActiveBowmans.h"
#include "game/sdk/Remote/VandrelRemote.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void SdkRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // The SDK's start
    registry.Register<PexiloStarter>("PexiloStarter");
    // The game's layer over the SDK
    registry.Register<VandrelAnalytics>("VandrelAnalytics");
    registry.Register<VandrelAds>("VandrelAds");
    // This class also implements IGameRemote, the service from which SetActiveBowmans reads its
    // switch.
    registry.Register<VandrelRemote>("VandrelRemote");
    // The RemoteActions part of the type is left out of the name, so a class called the same in
    // another namespace would need a different text here.
    registry.Register<RemoteActions::SetActiveBowmans>("SetActiveBowmans");
    registry.Register<GameInterstitialAdsPlayer>("GameInterstitialAdsPlayer");
    // The designers' analytics triggers
    registry.RegisterAsset<AnalyticsEventData>("AnalyticsEventData");
    // The name is a plain literal and not derived from the type. Renaming a class therefore
    // compiles without touching the text, and content that refers to the component by name depends
    // on the text staying as it is.
    registry.Register<AdditionalLevelAnalytic>("AdditionalLevelAnalytic");
    registry.Register<AnalyticChestEvent>("AnalyticChestEvent");
    registry.Register<AnalyticTriggerEvent>("AnalyticTriggerEvent");
    registry.Register<CompleteProgressionTargetAnalyticEvent>("CompleteProgressionTargetAnalyticEvent");
    registry.Register<CompleteStateAnalyticEvent>("CompleteStateAnalyticEvent");
    registry.Register<MapOpenedAnalyticEvent>("MapOpenedAnalyticEvent");
    registry.Register<RaidMapStartedAnalyticEvent>("RaidMapStartedAnalyticEvent");
    registry.Register<RaidSelectionOpenedAnalyticEvent>("RaidSelectionOpenedAnalyticEvent");
    registry.Register<RaidTeamSelectionOpenedAnalyticEvent>("RaidTeamSelectionOpenedAnalyticEvent");
    registry.Register<ShowRateUsAfterTarget>("ShowRateUsAfterTarget");
    // The SDK's texts and consent window
    registry.Register<PexiloSpace::PexiloLocalizationText>("PexiloLocalizationText");
    // These last two types live in PexiloSpace, outside this function's namespace, and so are
    // qualified; their registered names are not.
    registry.Register<PexiloSpace::GdprPopup>("GdprPopup");
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
