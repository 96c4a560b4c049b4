/*
 * Leads the player through a first craft by keeping a hand on the button to press next. Start
 * either switches the whole object off, when the save already holds the completed flag, or
 * subscribes to the craft-bench window. From then on the window drives everything: opening it
 * resets the amount, the amount's change event picks the button, and Update keeps the hand in
 * place while the component is enabled. Starting a craft saves the flag, drops the subscriptions
 * and deactivates the object.
 */
#include "game/level/Tutorial/CraftItemsTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Button.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Tutorial/TutorialHandFollowing.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchOrderUI.h"
#include "game/ui/CraftBenches/Contracts/CraftBenchProducingItemUI.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

namespace Quorvane::Tutorial
{

// The events hold this object's address, so a component being destroyed must be off their lists
// before one of them is raised again.
CraftItemsTutorial::~CraftItemsTutorial()
{
    Unsubscribe();
}

void CraftItemsTutorial::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_handScale", _handScale);
}

// The completed check comes before the level lookups, so a finished tutorial needs no MainCanvas
// and leaves _subscribed false.
void CraftItemsTutorial::Start()
{
    SetEnabled(false);
    _saveLoadSystem.Reset(Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    if (!_saveLoadSystem)
        Helpers::ThrowMisconfigured(*this, "CraftItemsTutorial", "found no ISaveLoadSystem in the project's services");
    if (_saveLoadSystem->GlobalScope().GetBool(CRAFT_ITEMS_TUTORIAL_COMPLETED_KEY, false))
    {
        _completed = true;
        GetGameObject().SetActive(false);
        return;
    }
    _mainCanvas.Reset(Core::LevelServices::GetService<UI::MainCanvas>());
    if (!_mainCanvas)
        Helpers::ThrowMisconfigured(*this, "CraftItemsTutorial", "found no MainCanvas in the level's services");
    _craftBenchOrderUI.Reset(_mainCanvas->CraftBenchOrderUI());
    _tutorialCanvas.Reset(_mainCanvas->TutorialCanvas());
    // The item display is checked together with the window because the subscriptions below
    // dereference it.
    if (!_craftBenchOrderUI || !_craftBenchOrderUI->ProducingItemDisplay())
        Helpers::ThrowMisconfigured(*this, "CraftItemsTutorial", "finds no _craftBenchOrderUI on the MainCanvas");
    if (!_tutorialCanvas)
        Helpers::ThrowMisconfigured(*this, "CraftItemsTutorial", "finds no _tutorialCanvas on the MainCanvas");

    _craftBenchOrderUI->Opened.Subscribe(this, &CraftItemsTutorial::OnWindowOpened);
    _craftBenchOrderUI->Closed.Subscribe(this, &CraftItemsTutorial::OnWindowClosed);
    _craftBenchOrderUI->CraftStarted.Subscribe(this, &CraftItemsTutorial::OnCraftStarted);
    _craftBenchOrderUI->ProducingItemDisplay()->ProducingItemsChanged.Subscribe(
        this, &CraftItemsTutorial::OnProducingItemsChanged);
    _subscribed = true;
}

// Can be called more than once: after a finished craft the destructor's call returns at the flag,
// and a Start that returned early has nothing to undo.
void CraftItemsTutorial::Unsubscribe()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    UI::CraftBenches::CraftBenchOrderUI* window = _craftBenchOrderUI.Get();
    if (!window)
        return;
    window->Opened.Unsubscribe(this, &CraftItemsTutorial::OnWindowOpened);
    window->Closed.Unsubscribe(this, &CraftItemsTutorial::OnWindowClosed);
    window->CraftStarted.Unsubscribe(this, &CraftItemsTutorial::OnCraftStarted);
    if (UI::CraftBenches::CraftBenchProducingItemUI* display = window->ProducingItemDisplay())
        display->ProducingItemsChanged.Unsubscribe(this, &CraftItemsTutorial::OnProducingItemsChanged);
}

void CraftItemsTutorial::OnWindowOpened(UI::CraftBenches::CraftBenchOrderUI& window)
{
    // From 0 the player has to choose an amount; a count already at 0 changes nothing and shows no hand.
    window.ProducingItemDisplay()->SetCurrentProducingItemsCount(0);
}

// A count other than 0 sends the hand to the start button and 0 sends it back to plus, so the
// counts 0, 1, 0 give plus, start, plus. A missing button becomes null, which ShowHandAt ignores.
void CraftItemsTutorial::OnProducingItemsChanged(UI::CraftBenches::CraftBenchProducingItemUI& display, int itemsCount)
{
    engine::Button* button = itemsCount != 0 ? _craftBenchOrderUI->StartCraftButton() : display.PlusButton();
    ShowHandAt(button ? &button->GetTransform() : nullptr);
}

void CraftItemsTutorial::OnWindowClosed(UI::CraftBenches::CraftBenchOrderUI&)
{
    // Hidden with its animation and forgotten: the next request takes a hand of its own.
    _handFinger.Hide();
    SetEnabled(false);
}

void CraftItemsTutorial::OnCraftStarted(UI::CraftBenches::CraftBenchOrderUI&)
{
    _completed = true;
    // Saved before the object goes inactive, so that the next Start finds the flag and stops
    // early.
    _saveLoadSystem->GlobalScope().SaveBool(CRAFT_ITEMS_TUTORIAL_COMPLETED_KEY, true);
    Unsubscribe();
    _handFinger.Hide();
    GetGameObject().SetActive(false);
}

void CraftItemsTutorial::ShowHandAt(engine::Transform* target)
{
    if (!target)
        return;
    _handFinger.Follow(*_tutorialCanvas, *target, true, engine::Vector3{0.0f}, _handScale);
    SetEnabled(true);
}

// Runs only between ShowHandAt and the end of the following; a false result from the hand or a
// missing canvas switches it off until the next target.
void CraftItemsTutorial::Update()
{
    if (!_tutorialCanvas || !_handFinger.Update(*_tutorialCanvas, _handScale))
        SetEnabled(false);
}

} // namespace Quorvane::Tutorial
