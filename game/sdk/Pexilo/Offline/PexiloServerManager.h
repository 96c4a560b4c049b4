#pragma once

#include "engine/core/Routine.h"
#include "engine/serialize/FieldType.h"

#include <cstdint>
#include <functional>

namespace PexiloSpace
{

// The configuration server's time, asked with the bearer header at its "info" address.
class PexiloServerManager
{
public:
    // The "info" answer. 64 bits: seconds since 1970 pass 32 bits in 2038.
    struct PexiloServerTime
    {
        std::int64_t ts_int = -1;
        void Reflect(engine::FieldVisitor& v) { v("ts_int", ts_int); }
    };

    // Each request's limit. [Units: s]
    static constexpr double TimeoutSeconds = 3.0;

    // Delivers the server's time in seconds, or -1 when it can't be had: no server set (nothing sent, nothing
    // logged), no answer, an answer other than 200, or a body that is not a JSON object (logged). Awaited by
    // the caller's routine: the main thread never blocks on it.
    static engine::Routine GetServerTime(std::function<void(std::int64_t)> onServerTime);
};

} // namespace PexiloSpace
