/*
 * Runs the hatching point through its stages: shut, open once the egg timer has finished, then
 * hatched. The timer's event opens the trigger, the trigger's enter and exit events show and hide
 * the button, and the button's callback starts RaiseDragon, which hands the delayed part to the
 * Hatch routine. Construct must come before Initialize, and the egg must be initialised by then,
 * or the point stays shut.
 */
#include "game/level/Dragon/DragonEggOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/InstancedParticleSystem.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggVisual.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Dragon/EggTimer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/WorldWidgets/Contracts/DragonEggUI.h"

namespace Quorvane::Environment::MainCity
{

void DragonEggOpener::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_fakeInteractionZone", _fakeInteractionZone);
    visitor("_delayBeforeDisbleEgg", _delayBeforeDisbleEgg);
    visitor("_particlesToDisableEgg", _particlesToDisableEgg);
}

void DragonEggOpener::Construct(DragonEgg& egg, UI::FloatingWindows::FloatingWindowsCanvas* floatingWindowsCanvas,
                                Dragon::GlobalPlayerDragon& globalPlayerDragon,
                                DragonVisualSelection& dragonVisualSelection)
{
    _dragonEgg.Reset(&egg);
    _floatingWindows.Reset(floatingWindowsCanvas);
    _globalPlayerDragon.Reset(&globalPlayerDragon);
    _visualSelection.Reset(&dragonVisualSelection);
}

void DragonEggOpener::Initialize()
{
    _initialized = true;
    // The ring is hidden before any of the early returns below, so a point that never opens shows
    // none.
    if (InteractionZones::InteractionZone* ring = _fakeInteractionZone.Get())
    {
        ring->Initialize();
        ring->HideImmediate();
    }
    DragonEgg* egg = _dragonEgg.Get();
    if (!egg || !egg->IsInitialized())
        return;
    // Tested before the trigger, so a point whose egg has already hatched gives no warning about a
    // missing one.
    if (_globalPlayerDragon && _globalPlayerDragon->EggRaised())
    {
        HideEgg();
        egg->EggVisual().SetEggActive(false);
        return;
    }
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    if (!trigger)
    {
        engine::Log::Warning(
            "DragonEggOpener '" + GetGameObject().Name() + "' has no _trigger: nobody can hatch the egg here", this);
        return;
    }
    if (!_floatingWindows)
        engine::Log::Warning("DragonEggOpener '" + GetGameObject().Name() +
                                 "' finds no floating windows on the main canvas: no \"GROW DRAGON\" button",
                             this);
    // Disabled before the timer is asked, because OpenPoint may enable it again on the very next
    // step.
    trigger->DisableLogic();
    // A timer that finished before this point is handled by a direct call, as subscribing now
    // would wait for an event already past.
    if (egg->EggTimer().IsTimerFinished())
        OpenPoint();
    else
        egg->EggTimer().TimerFinished.Subscribe(this, &DragonEggOpener::OpenPoint);
    // Set only on the path that subscribes; the early returns above leave it false and OnDestroy
    // then has nothing to detach.
    _listening = true;
    trigger->FirstItemEntered().Subscribe(this, &DragonEggOpener::OnHeroEntered);
    trigger->LastItemExited().Subscribe(this, &DragonEggOpener::OnHeroLeft);
}

void DragonEggOpener::OpenPoint()
{
    _open = true;
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->EnableLogic();
    if (InteractionZones::InteractionZone* ring = _fakeInteractionZone.Get())
        ring->Show();
}

// Takes away the widget and shuts the trigger but leaves the egg model standing. Hiding the model
// is a separate SetEggActive call, which Hatch makes only after its delay.
void DragonEggOpener::HideEgg()
{
    if (DragonEgg* egg = _dragonEgg.Get())
    {
        UI::World::DragonEggUI& widget = egg->EggUI();
        widget.SetAlwaysShow(false);
        widget.GetGameObject().SetActive(false);
    }
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->DisableLogic();
}

void DragonEggOpener::OnHeroEntered(Characters::Player&)
{
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->ShowSimpleButton(GetTransform(), BUTTON_MESSAGE, [this] { RaiseDragon(); });
}

void DragonEggOpener::OnHeroLeft(Characters::Player&)
{
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideSimpleButton();
}

// Everything the hero could still use, ring, button and trigger, is closed in this same call,
// before the routine starts waiting. The egg's cut-scene plays at its present progress, so the egg
// does not grow.
void DragonEggOpener::RaiseDragon()
{
    _open = false;
    if (InteractionZones::InteractionZone* ring = _fakeInteractionZone.Get())
        ring->Hide();
    if (DragonEgg* egg = _dragonEgg.Get())
        egg->PlayCutScene();
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideSimpleButton();
    HideEgg();
    StartRoutine(Hatch());
}

// The references are fetched again after each wait, since their objects may be destroyed while the
// routine is suspended.
engine::Routine DragonEggOpener::Hatch()
{
    co_await engine::WaitForSeconds{_delayBeforeDisbleEgg};
    VFX::InstancedParticleSystem::PlayMultiple(_particlesToDisableEgg);
    if (DragonEgg* egg = _dragonEgg.Get())
        egg->EggVisual().SetEggActive(false);
    if (Dragon::GlobalPlayerDragon* dragon = _globalPlayerDragon.Get())
        dragon->MarkEggAsRaised();
    DragonVisualSelection* selection = _visualSelection.Get();
    if (selection)
        selection->StartSelection();
    // Calls the camera at 0, 1 and 2 s after the selection starts; the routine itself ends at 3 s.
    // The repeats matter because the egg's cut-scene may end meanwhile, and its EndCutScene sends
    // the camera back to the hero.
    for (int shown = 0; shown < 3; ++shown)
    {
        if ((selection = _visualSelection.Get()))
            selection->ForceCameraShowDragon();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void DragonEggOpener::OnDestroy()
{
    if (!_listening)
        return;
    // Removing all of this object's subscriptions covers both paths of Initialize, whether or not
    // TimerFinished was subscribed to.
    if (DragonEgg* egg = _dragonEgg.Get())
        egg->EggTimer().TimerFinished.UnsubscribeAll(this);
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

} // namespace Quorvane::Environment::MainCity
