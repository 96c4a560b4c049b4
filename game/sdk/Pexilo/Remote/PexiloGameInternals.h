#pragma once

#include "engine/serialize/FieldType.h"

namespace PexiloSpace
{

// "internals": the SDK's feature switches.
struct PexiloGameInternals
{
    bool gdpr_enabled = false;
    // On: the SDK start starts offline tracking.
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    // On: the ad internals' banner text, when it says true or false, decides the banner switch.
    bool use_banner_version_settings = false;

    void Reflect(engine::FieldVisitor& v)
    {
        v("gdpr_enabled", gdpr_enabled);
        v("offline_time_enabled", offline_time_enabled);
        v("banner_enabled", banner_enabled);
        v("interstitial_enabled", interstitial_enabled);
        v("rewarded_enabled", rewarded_enabled);
        v("notification_enabled", notification_enabled);
        v("firebase_ads_events_enabled", firebase_ads_events_enabled);
        v("use_banner_version_settings", use_banner_version_settings);
    }
};

} // namespace PexiloSpace
