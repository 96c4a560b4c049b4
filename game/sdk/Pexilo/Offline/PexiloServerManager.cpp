/*
 * Sends one GET for the server's time and calls the callback once on each path to the routine's
 * end. Failures all arrive as -1, so a caller needs a single test and no separate error channel.
 */
#include "game/sdk/Pexilo/Offline/PexiloServerManager.h"

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "engine/serialize/JsonRecordReader.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <memory>
#include <utility>

namespace PexiloSpace
{

engine::Routine PexiloServerManager::GetServerTime(std::function<void(std::int64_t)> onServerTime)
{
    const std::string& base = PexiloRemoteConfig::ServerBaseUrl();
    if (base.empty())
    {
        onServerTime(-1);
        co_return;
    }
    engine::WebRequestOptions options;
    options.headers.push_back({"Authorization", "Bearer " + PexiloManager::appToken()});
    options.timeoutSeconds = TimeoutSeconds;
    // No separator is added, so the base address has to end in a slash. The shared pointer lives
    // in the routine's frame and keeps the request alive across the wait.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(base + "info", std::move(options));
    co_await request->Wait();
    if (!request->IsSuccess() || request->Status() != 200)
    {
        onServerTime(-1);
        co_return;
    }
    PexiloServerTime time;
    if (!engine::JsonRecordReader::ReadRecord(request->Text(), time, "server time"))
    {
        engine::Log::Error("Error parsing server response: the answer is not a JSON object");
        onServerTime(-1);
        co_return;
    }
    onServerTime(time.ts_int);
}

} // namespace PexiloSpace
