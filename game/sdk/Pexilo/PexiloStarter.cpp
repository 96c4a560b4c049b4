/*
 * Starts the SDK and tells one callback whether it came up within a time limit. Initialize stores
 * the callback, then a routine checks the core's flag frame by frame; on an inactive object that
 * wait is put off until OnEnable. Success, timeout and a caught exception all end in Report, which
 * lets only the first result through.
 */
#include "game/sdk/Pexilo/PexiloStarter.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"

#include <exception>
#include <string>
#include <utility>

namespace Quorvane::Core
{

void PexiloStarter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_waitToFailTime", _waitToFailTime);
}

void PexiloStarter::Initialize(InitializedCallback onInitialized)
{
    // Stored before the start, so that a failure caught below still has a callback to reach.
    _onInitializedAction = std::move(onInitialized);
    try
    {
        // In a normal run the start-up hook has started the SDK already and this does nothing.
        Pexilo::Init();
        if (!GetGameObject().ActiveInHierarchy())
        {
            // The wait needs an active object to run on. Until OnEnable picks the flag up, no
            // result is reported.
            _waitPending = true;
            return;
        }
        StartRoutine(WaitForInitialization(_waitToFailTime));
    }
    catch (const engine::ConfigurationError&)
    {
        // Configuration errors go up to the caller and are not turned into a Failed status. This
        // handler must stay above the general one, because the first matching handler is taken.
        throw;
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("The SDK's start threw: ") + e.what(), this);
        InvokeFailedInitialization();
    }
}

void PexiloStarter::OnEnable()
{
    if (!_waitPending)
        return;
    // Cleared first, so that enabling the object again does not start a second wait.
    _waitPending = false;
    StartRoutine(WaitForInitialization(_waitToFailTime));
}

engine::Routine PexiloStarter::WaitForInitialization(float waitTime)
{
    float waited = 0.0f;
    // With a limit of 1 and frames of 0.4 s, the sum passes the limit after the third frame, at
    // 1.2. A limit of 0 skips the loop and the flag decides at once.
    while (waited < waitTime && !PexiloSpace::PexiloManager::initialized())
    {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    // A flag raised in the very frame the time runs out still counts.
    if (PexiloSpace::PexiloManager::initialized())
        InvokeSuccessfullInitialization();
    else
        InvokeFailedInitialization();
}

void PexiloStarter::InvokeSuccessfullInitialization()
{
    engine::Log::Message("<color=\"green\"><b>Pexilo Initialized Successfully!</b></color>", this);
    Report(InitializationStatus::Initialized);
}

void PexiloStarter::InvokeFailedInitialization()
{
    engine::Log::Error("<color=\"red\">Pexilo Failed To Initialize!</color>", this);
    Report(InitializationStatus::Failed);
}

void PexiloStarter::Report(InitializationStatus status)
{
    if (_status != InitializationStatus::NotInitilaized)
        return;
    // Set before the callback runs, so a report made from inside it already stops at the test
    // above.
    _status = status;
    // Once: a second report would request a second first scene.
    InitializedCallback callback = std::exchange(_onInitializedAction, nullptr);
    if (callback)
        callback(status);
}

} // namespace Quorvane::Core
