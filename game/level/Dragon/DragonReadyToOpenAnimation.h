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

// Shows the egg ready to hatch when the main city starts after its timer ran out. It stands so far as the main
// city's step uses it: it keeps what it is handed and notes whether it has started; the showing comes with the
// dragon.
class DragonReadyToOpenAnimation final : public engine::Component
{
public:
    void Construct(Dragon::GlobalPlayerDragon& globalPlayerDragon,
                   CameraStuff::ICameraTargetHighlighter& targetHighlighter, DragonEgg& dragonEgg);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<DragonEgg> _dragonEgg;
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _targetHighlighter;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::MainCity
