#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// The SDK's settings file, "PexiloSettings.json" in the data folder: written whole, members in this order, by
// whoever changes one of them (the core, level and stage starts, attribution, offline tracking).
struct PexiloSavedSettings
{
    // Set once, on the first run; stays as long as the file does.
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    // Gathered away from the maker's server and not reported yet. [Units: s]
    float offlineTime = 0.0f;
    // The last level and stage reported as started.
    int level = 0;
    int stage = 0;
    // Kept for the file's layout; nothing sets them.
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    void Reflect(engine::FieldVisitor& v)
    {
        v("deviceId", deviceId);
        v("source", source);
        v("campaign", campaign);
        v("creative", creative);
        v("tracker", tracker);
        v("externalDeviceId", externalDeviceId);
        v("sourceAppId", sourceAppId);
        v("offlineTime", offlineTime);
        v("level", level);
        v("stage", stage);
        v("trackingPopupShown", trackingPopupShown);
        v("registeredSKAD", registeredSKAD);
    }
};

} // namespace PexiloSpace
