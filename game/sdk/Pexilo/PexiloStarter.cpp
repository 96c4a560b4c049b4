#include "game/sdk/Pexilo/PexiloStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"

#include <utility>

namespace Quorvane::Core
{

void PexiloStarter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_waitToFailTime", _waitToFailTime);
    visitor("_neverInitializes", _neverInitializes);
}

void PexiloStarter::Initialize(InitializedCallback onInitialized)
{
    _onInitializedAction = std::move(onInitialized);
    if (SdkIsInitialized())
    {
        Report(InitializationStatus::Initialized);
        return;
    }
    if (!GetGameObject().ActiveInHierarchy())
    {
        _waitPending = true;
        return;
    }
    StartRoutine(WaitForInitialization());
}

void PexiloStarter::OnEnable()
{
    if (!_waitPending)
        return;
    _waitPending = false;
    StartRoutine(WaitForInitialization());
}

engine::Routine PexiloStarter::WaitForInitialization()
{
    float waited = 0.0f;
    while (!SdkIsInitialized() && waited < _waitToFailTime)
    {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    Report(SdkIsInitialized() ? InitializationStatus::Initialized : InitializationStatus::Failed);
}

void PexiloStarter::Report(InitializationStatus status)
{
    _status = status;
    if (status == InitializationStatus::Initialized)
        engine::Log::Message("<color=green><b>Pexilo Initialized Successfully!</b></color>", this);
    else
        engine::Log::Error("<color=red>Pexilo Failed To Initialize!</color>", this);
    // Once: a second report would request a second first scene.
    InitializedCallback callback = std::exchange(_onInitializedAction, nullptr);
    if (callback)
        callback(status);
}

} // namespace Quorvane::Core
