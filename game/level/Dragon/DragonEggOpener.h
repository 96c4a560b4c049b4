#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::InteractionZones
{
class InteractionZone;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
}

namespace Quorvane::VFX
{
class InstancedParticleSystem;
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

// The hatching point beside the dragon egg. Once the egg's timer has run out its trigger and ring open; the hero
// standing in it gets the floating "GROW DRAGON" button. Pressing it plays the egg's cut-scene, removes the egg
// (after `_delayBeforeDisbleEgg`, with its particles), records the hatching in the player's dragon and starts
// the look choice, the camera brought back to the dragon at 0, 1 and 2 s. After hatching, every visit shows
// neither egg nor widget and the point stays shut.
class DragonEggOpener final : public engine::Component
{
public:
    static constexpr const char* BUTTON_MESSAGE = "GROW DRAGON";

    // The floating windows may be missing (a main canvas without them): then there is no button, one warning.
    void Construct(DragonEgg& egg, UI::FloatingWindows::FloatingWindowsCanvas* floatingWindowsCanvas,
                   Dragon::GlobalPlayerDragon& globalPlayerDragon, DragonVisualSelection& dragonVisualSelection);
    // After the egg's. Without `_trigger` nobody can hatch the egg here (one warning).
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    bool IsOpen() const { return _open; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OpenPoint();
    void HideEgg();
    void OnHeroEntered(Characters::Player& hero);
    void OnHeroLeft(Characters::Player& hero);
    void RaiseDragon();
    engine::Routine Hatch();

    engine::Ref<Triggers::PlayerTrigger> _trigger;
    engine::Ref<InteractionZones::InteractionZone> _fakeInteractionZone;
    // The name as the game has always spelt it. [Units: s] [Limit: >= 0]
    float _delayBeforeDisbleEgg = 0.0f;
    std::vector<engine::Ref<VFX::InstancedParticleSystem>> _particlesToDisableEgg;
    engine::Ref<DragonEgg> _dragonEgg;
    engine::Ref<DragonVisualSelection> _visualSelection;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    bool _initialized = false;
    bool _open = false;
    bool _listening = false;
};

} // namespace Quorvane::Environment::MainCity
