#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Pexilo/InitializationStatus.h"

#include <functional>

namespace Quorvane::Core
{

// Starts the maker's SDK and reports, exactly once, whether it came up (its `initialized` flag) within
// `_waitToFailTime` of scaled time. A start that throws reports Failed at once. The flag is checked in the frame
// Initialize is called in, so an SDK already up is reported without waiting a frame. Called while its object is
// not active yet (the scene's start runs as the scene's objects come up), the wait begins once it is. After its
// report it no longer watches the flag: an SDK that comes up late goes on working for its own users.
class PexiloStarter final : public engine::Component
{
public:
    using InitializedCallback = std::function<void(InitializationStatus)>;

    void Initialize(InitializedCallback onInitialized);

    InitializationStatus Status() const { return _status; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;

private:
    engine::Routine WaitForInitialization(float waitTime);
    void InvokeSuccessfullInitialization();
    void InvokeFailedInitialization();
    void Report(InitializationStatus status);

    // How long the start may take before it counts as failed. [Units: s of scaled time] [Limit: >= 0]
    float _waitToFailTime = 10.0f;
    InitializedCallback _onInitializedAction;
    InitializationStatus _status = InitializationStatus::NotInitilaized;
    bool _waitPending = false;
};

} // namespace Quorvane::Core
