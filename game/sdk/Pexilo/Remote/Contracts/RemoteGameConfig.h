#pragma once

#include "engine/serialize/FieldType.h"

#include <string>
#include <vector>

// The game's own block of the remote configuration ("game_config"): four switches and the feature blocks, each
// a JSON document kept as text and read by its feature. An empty text or list means the feature has no data.
struct RemoteGameConfig
{
    bool AllGameWeatherEnabled = true;
    bool BlockUserUpperJoystickInput = false;
    bool AutoShowRvVariant = false;
    bool EnableEnemyRaidBows = true;
    std::string AppOpenAdsData;
    std::string CrossPromoData;
    std::string DiscordData;
    // The mediation ads' block, under the key its server gives it.
    std::string LevelPlayData;
    // Each "level:token".
    std::vector<std::string> OfferwallProgressionData;

    void Reflect(engine::FieldVisitor& v)
    {
        v("AllGameWeatherEnabled", AllGameWeatherEnabled);
        v("BlockUserUpperJoystickInput", BlockUserUpperJoystickInput);
        v("AutoShowRvVariant", AutoShowRvVariant);
        v("EnableEnemyRaidBows", EnableEnemyRaidBows);
        v("AppOpenAdsData", AppOpenAdsData);
        v("CrossPromoData", CrossPromoData);
        v("DiscordData", DiscordData);
        v("LevelPlayData", LevelPlayData);
        v("OfferwallProgressionData", OfferwallProgressionData);
    }
};
