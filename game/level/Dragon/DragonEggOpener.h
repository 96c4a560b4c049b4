#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::UI
{
class FloatingWindowsCanvas;
}

namespace Quorvane::Level::Dragon
{

class DragonEgg;
class DragonVisualSelection;
class GlobalPlayerDragon;

// The hatching point beside the dragon egg. It stands so far as the main city's step uses it: it keeps what it is
// handed and notes whether it has started; the hatching comes with the dragon.
class DragonEggOpener final : public engine::Component
{
public:
    // The floating windows may be missing: the main canvas has none set.
    void Construct(DragonEgg& egg, UI::FloatingWindowsCanvas* floatingWindowsCanvas,
                   GlobalPlayerDragon& globalPlayerDragon, DragonVisualSelection& dragonVisualSelection);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<DragonEgg> _dragonEgg;
    engine::Ref<UI::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<DragonVisualSelection> _visualSelection;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Dragon
