#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
}

namespace Quorvane
{
class DragonVisualSelection;
}

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::Environment::MainCity
{

class DragonEgg;

// The hatching point beside the dragon egg. It stands so far as the main city's step uses it: it keeps what it is
// handed and notes whether it has started; the hatching comes with the dragon.
class DragonEggOpener final : public engine::Component
{
public:
    // The floating windows may be missing: the main canvas has none set.
    void Construct(DragonEgg& egg, UI::FloatingWindows::FloatingWindowsCanvas* floatingWindowsCanvas,
                   Dragon::GlobalPlayerDragon& globalPlayerDragon, DragonVisualSelection& dragonVisualSelection);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<DragonEgg> _dragonEgg;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<DragonVisualSelection> _visualSelection;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::MainCity
