#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

#include <functional>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderCraftBenchWorker;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
class HireWarriorDisplay;
} // namespace Quorvane::UI::FloatingWindows

namespace Quorvane::Level::Progression
{

// The step of hiring a craft-bench worker for resources: once its group is shown the worker stands there, his AI
// off, and the hero walking into the trigger opens the hire window over the step; paying in it completes the step
// and sets the worker to work. Loaded as done, the worker is made at once, working and at his bench.
class HireCrafterProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    void OpenFromLoadedData() override;
    // The trigger goes off (closing the window), the worker's AI comes on, then the step completes.
    void CompleteTarget() override;

    Cutscenes::CharacterProviderCraftBenchWorker* CharacterProvider() const { return _characterProvider.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its provider, trigger or price kind, or in a scene without floating windows, is a
    // configuration error; the trigger starts off.
    void OnInitialized() override;
    void OnBecameActiveTarget() override {}
    void OnShowed() override;
    void OnDestroy() override;

private:
    // Made if need be; a hired one is set to work.
    void EnableCharacter();
    void SwitchWorkerAIOn();
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);
    engine::Ref<Cutscenes::CharacterProviderCraftBenchWorker> _characterProvider;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    WorldResources::ResourcesAmountData _requiredResources;

    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
    std::function<void(UI::FloatingWindows::HireWarriorDisplay&)> _hireCompletedAction;
};

} // namespace Quorvane::Level::Progression
