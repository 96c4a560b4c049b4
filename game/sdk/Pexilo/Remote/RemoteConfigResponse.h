#pragma once

#include "engine/serialize/FieldType.h"

#include <string>

namespace PexiloSpace
{

// The version request's answer: which document applies to this device, and where it is.
struct RemoteConfigResponse
{
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    // The country the server assigns to the device.
    std::string country;
    std::string url;

    void Reflect(engine::FieldVisitor& v)
    {
        v("version", version);
        v("debug", debug);
        v("mediation_debugger", mediation_debugger);
        v("gdpr", gdpr);
        v("country", country);
        v("url", url);
    }
};

} // namespace PexiloSpace
