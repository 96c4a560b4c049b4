#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// "game_settings": the outside services the SDK starts and the levels that send their level-end calls.
struct PexiloGameSettings
{
    // Non-empty: the social-network SDK is started.
    std::string facebook_id;
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    // Non-empty: the attribution SDK is started with it as its app token.
    std::string adjust_id;
    std::string adjust_level_end_token;
    int adjust_level_end = -1;
    int firebase_level_end = -1;
    int notification_level_show = 0;

    void Reflect(engine::FieldVisitor& v)
    {
        v("facebook_id", facebook_id);
        v("facebook_name", facebook_name);
        v("facebook_client_token", facebook_client_token);
        v("ga_key", ga_key);
        v("ga_secret", ga_secret);
        v("admob_id", admob_id);
        v("adjust_id", adjust_id);
        v("adjust_level_end_token", adjust_level_end_token);
        v("adjust_level_end", adjust_level_end);
        v("firebase_level_end", firebase_level_end);
        v("notification_level_show", notification_level_show);
    }
};

} // namespace PexiloSpace
