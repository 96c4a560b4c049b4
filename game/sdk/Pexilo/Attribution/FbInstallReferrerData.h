#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// What the attribution takes from the social network's install referrer (a JSON text; other members ignored).
struct FbInstallReferrerData
{
    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;

    void Reflect(engine::FieldVisitor& v)
    {
        v("fb_install_referrer_publisher_platform", fb_install_referrer_publisher_platform);
        v("fb_install_referrer_campaign_group_name", fb_install_referrer_campaign_group_name);
        v("fb_install_referrer_adgroup_name", fb_install_referrer_adgroup_name);
    }
};

} // namespace PexiloSpace
