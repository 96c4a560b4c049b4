#pragma once

#include "engine/serialize/FieldType.h"
#include "game/sdk/Pexilo/Remote/Contracts/RemoteGameConfig.h"
#include "game/sdk/Pexilo/Remote/LocalizationData.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsInternals.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsPlacments.h"
#include "game/sdk/Pexilo/Remote/PexiloGameInternals.h"
#include "game/sdk/Pexilo/Remote/PexiloGameSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace PexiloSpace
{

// The remote configuration document, as the server, the cache and the shipped copy hold it.
struct PexiloRemoteJSONConfig
{
    RemoteGameConfig game_config;
    PexiloGameSettings game_settings;
    PexiloGameInternals internals;
    PexiloAdsConfig ad_config;
    PexiloAdsInternals ad_internals;
    // None when the document has no placements (not the same as an empty list).
    std::optional<std::vector<PexiloAdsPlacments>> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    // "True" or "False" in any letter case.
    std::string gdpr;

    void Reflect(engine::FieldVisitor& v)
    {
        v("game_config", game_config);
        v("game_settings", game_settings);
        v("internals", internals);
        v("ad_config", ad_config);
        v("ad_internals", ad_internals);
        v("ads_placements", ads_placements);
        v("localization", localization);
        v("version", version);
        v("debug", debug);
        v("mediation_debugger", mediation_debugger);
        v("gdpr", gdpr);
    }
};

} // namespace PexiloSpace
