#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::CameraStuff
{
class ICameraTargetHighlighter;
}

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::Environment::MainCity
{

class DragonEgg;

// Shows the egg ready to hatch when the main city starts after its timer ran out, the egg not yet hatched: the
// widget's message at once, and `_delayBeforeShowEgg` later the egg's cut-scene with `_additionalCameraShowTime`
// more camera time. A timer that runs out during the visit shows nothing of it.
class DragonReadyToOpenAnimation final : public engine::Component
{
public:
    void Construct(Dragon::GlobalPlayerDragon& globalPlayerDragon,
                   CameraStuff::ICameraTargetHighlighter& targetHighlighter, DragonEgg& dragonEgg);
    void Initialize();

    bool IsInitialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;

private:
    void WaitAndShowEgg();

    // [Units: s] [Limit: >= 0]
    float _delayBeforeShowEgg = 4.0f;
    // [Units: s] [Limit: >= 0]
    float _additionalCameraShowTime = 2.0f;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<DragonEgg> _dragonEgg;
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _targetHighlighter;
    bool _initialized = false;
    // Initialised while its object still sleeps (a scene's later roots during its start steps): the wait begins
    // when it wakes.
    bool _showPending = false;
};

} // namespace Quorvane::Environment::MainCity
