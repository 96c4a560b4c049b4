#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// One "ads_placements" entry: a placement is on when its status is "on".
struct PexiloAdsPlacments
{
    std::string placement;
    std::string status;
    std::string type;

    void Reflect(engine::FieldVisitor& v)
    {
        v("placement", placement);
        v("status", status);
        v("type", type);
    }
};

} // namespace PexiloSpace
