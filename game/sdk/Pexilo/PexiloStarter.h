#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Pexilo/InitializationStatus.h"

#include <functional>

namespace Quorvane::Core
{

// Starts the maker's SDK and reports, exactly once, whether it came up within `_waitToFailTime` of scaled time.
// There is no SDK on this platform: it counts as initialised at the first check, unless `_neverInitializes` keeps it
// down, and then the report is Failed once the wait has run out. A report at the first check comes in the frame
// Initialize was called in. Called while its object is not active yet (the scene's start runs as the scene's objects
// come up), the wait begins once it is.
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
    engine::Routine WaitForInitialization();
    bool SdkIsInitialized() const { return !_neverInitializes; }
    void Report(InitializationStatus status);

    // How long the start may take before it counts as failed. [Units: s of scaled time] [Limit: >= 0]
    float _waitToFailTime = 10.0f;
    // Keeps the SDK from ever coming up, as on a device without network or plugin.
    bool _neverInitializes = false;
    InitializedCallback _onInitializedAction;
    InitializationStatus _status = InitializationStatus::NotInitilaized;
    bool _waitPending = false;
};

} // namespace Quorvane::Core
