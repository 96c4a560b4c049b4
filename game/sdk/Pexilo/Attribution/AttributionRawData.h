#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// The context of "conversion_data": the attribution as the attribution SDK gave it, written compact with its
// members in this order.
struct AttributionRawData
{
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    // 0 when the attribution has none.
    double costAmount = 0.0;
    std::string costCurrency;
    // The social network's install-referrer JSON, as given.
    std::string fbInstallReferrer;
    // The polls of this run before the one that found it.
    int tryCount = 0;

    void Reflect(engine::FieldVisitor& v)
    {
        v("adid", adid);
        v("network", network);
        v("adgroup", adgroup);
        v("campaign", campaign);
        v("creative", creative);
        v("clickLabel", clickLabel);
        v("trackerName", trackerName);
        v("trackerToken", trackerToken);
        v("costType", costType);
        v("costAmount", costAmount);
        v("costCurrency", costCurrency);
        v("fbInstallReferrer", fbInstallReferrer);
        v("tryCount", tryCount);
    }
};

} // namespace PexiloSpace
