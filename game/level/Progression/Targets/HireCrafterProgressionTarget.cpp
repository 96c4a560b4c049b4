/*
 * Runs the hire of a craft-bench worker through a trigger and a floating hire window. The hero's
 * entry opens the window with the worker's icon, name and price, his exit hides it, and the
 * window's callback completes the step. The worker is obtained from the provider a frame after the
 * step is shown, and his AI comes on at completion or when a step already opened is loaded.
 * Initialization checks the configured references before wiring the trigger.
 */
#include "game/level/Progression/Targets/HireCrafterProgressionTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/CharacterProviderCraftBenchWorker.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <string_view>

namespace Quorvane::Level::Progression
{

void HireCrafterProgressionTarget::OpenFromLoadedData()
{
    // Comes first so that the worker exists and, with the step already opened, his AI is on before
    // he is moved to his bench.
    EnableCharacter();
    Cutscenes::CharacterProviderCraftBenchWorker* provider = _characterProvider.Get();
    Characters::CharacterAI* ai = provider ? provider->GetCharacter().GetCharacterAI() : nullptr;
    // A missing AI or one of another type gives null here, and the worker then stays where he is.
    if (auto* worker = dynamic_cast<AI::CraftBenchWorker::CraftBenchWorkerAI*>(ai))
        worker->TryTeleportToCraftBench();
}

void HireCrafterProgressionTarget::CompleteTarget()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
    // Asks the provider for the worker itself, so a completion forced before the delayed
    // EnableCharacter still reaches him.
    SwitchWorkerAIOn();
    MarkOpened();
    InvokeCompleted();
}

void HireCrafterProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                 Quorvane::Progression::LevelProgression&,
                                                 engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    UI::MainCanvas* canvas = Core::LevelServices::GetService<UI::MainCanvas>();
    // A missing canvas leaves the reference empty instead of failing here; OnInitialized reports
    // it.
    _floatingWindows.Reset(canvas ? canvas->FloatingWindows() : nullptr);
    // Built once and handed to the window at each entry. It captures this step, and the display
    // passed to it is not needed.
    _hireCompletedAction = [this](UI::FloatingWindows::HireWarriorDisplay&) { CompleteTarget(); };
}

void HireCrafterProgressionTarget::OnInitialized()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "HireCrafterProgressionTarget", "has no _characterProvider");
    Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "HireCrafterProgressionTarget", "has no _playerTrigger");
    if (!_requiredResources.ResourceType)
        Helpers::ThrowMisconfigured(*this, "HireCrafterProgressionTarget", "has no _requiredResources kind");
    if (!_floatingWindows)
        Helpers::ThrowMisconfigured(*this, "HireCrafterProgressionTarget",
                                    "found no main canvas with floating windows among the level services");
    // Switched off before the handlers are attached, so the window is not offered until OnShowed
    // switches the trigger on.
    trigger->DisableLogic();
    trigger->ItemEntered().Subscribe(this, &HireCrafterProgressionTarget::OnPlayerEntered);
    trigger->ItemExited().Subscribe(this, &HireCrafterProgressionTarget::OnPlayerExited);
}

void HireCrafterProgressionTarget::OnShowed()
{
    // The trigger comes on a frame before the worker is fetched. An entry in between can still
    // open the window, as OnPlayerEntered reads the provider's data and not the worker.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->EnableLogic();
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { EnableCharacter(); });
}

void HireCrafterProgressionTarget::EnableCharacter()
{
    Cutscenes::CharacterProviderCraftBenchWorker* provider = _characterProvider.Get();
    if (!provider)
        return;
    // The result is dropped on purpose: the call is made for its effect of having the worker made.
    provider->GetCharacter();
    // Before the hire the AI is left alone. The step counts as opened here when it was loaded as
    // done, or when the hire was completed before the delayed call ran.
    if (IsOpened())
        SwitchWorkerAIOn();
}

void HireCrafterProgressionTarget::SwitchWorkerAIOn()
{
    Cutscenes::CharacterProviderCraftBenchWorker* provider = _characterProvider.Get();
    if (Characters::CharacterAI* ai = provider ? provider->GetCharacter().GetCharacterAI() : nullptr)
        ai->EnableLogic();
}

void HireCrafterProgressionTarget::OnPlayerEntered(Characters::Player&)
{
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    WorldResources::WorldResourceType* kind = _requiredResources.ResourceType.Get();
    if (!windows || !kind)
        return;
    const Cutscenes::CharacterProviderCraftBenchWorker* provider = _characterProvider.Get();
    const Characters::Visual::CharacterData* data = provider ? provider->CharacterData() : nullptr;
    // Missing character data does not stop the hire: the window opens with no icon and an empty
    // name, since the kind and amount are enough to state the price.
    windows->ShowHireDisplay(data ? data->Icon() : nullptr,
                             data ? std::string_view(data->FancyName()) : std::string_view(), *kind,
                             _requiredResources.Amount, GetTransform(), _hireCompletedAction);
}

void HireCrafterProgressionTarget::OnPlayerExited(Characters::Player&)
{
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideHireDisplay();
}

void HireCrafterProgressionTarget::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        // Both handlers were attached at initialization, so both are removed whether or not the
        // step was completed.
        trigger->ItemEntered().UnsubscribeAll(this);
        trigger->ItemExited().UnsubscribeAll(this);
    }
}

void HireCrafterProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_characterProvider", _characterProvider);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_requiredResources", _requiredResources);
}

} // namespace Quorvane::Level::Progression
