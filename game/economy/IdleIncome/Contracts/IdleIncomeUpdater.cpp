/*
 * Turns one income asset into a list of resource updaters and passes their finished steps on as
 * (scene, kind, amount). The constructor does all the wiring and the catch-up, so the object is
 * ready as soon as it exists; after that Update merely hands out the elapsed time.
 */
#include "game/economy/IdleIncome/Contracts/IdleIncomeUpdater.h"

#include "engine/core/Log.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <string>

namespace Quorvane::Core::GameProgression::IdleIncome
{

IdleIncomeUpdater::IdleIncomeUpdater(IdleIncomeData& incomeData, engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem)
    : _incomeData(incomeData), _scene(incomeData.AssociatedScene()), _saveLoadSystem(std::move(saveLoadSystem))
{
    SceneData* scene = _scene.Get();
    const std::string sceneKey = scene ? scene->ShortNameForSaving() : std::string();
    // Reserving the full count keeps the vector from reallocating inside the loop, so the updater
    // reference stays valid and no element moves while it is being set up.
    _resourceUpdaters.reserve(incomeData.TimingsData().size());
    for (const IncomeTimingData& timing : incomeData.TimingsData())
    {
        ResourceIncomeUpdater& updater = _resourceUpdaters.emplace_back(timing, _saveLoadSystem, sceneKey);
        // The handler holds the event and the scene, never this object, which may move.
        updater.UpdateFinished().Subscribe(
            [produced = _producedResources.get(), sceneRef = _scene](ResourceIncomeUpdater&,
                                                                     const IncomeTimingData& finished)
            {
                // Scene and kind are looked up when a step finishes, and the step is dropped if
                // either is missing. A timing whose ItemsToAddCount is 5 raises (scene, kind, 5)
                // for each finished step.
                SceneData* finishedScene = sceneRef.Get();
                WorldResources::WorldResourceType* kind = finished.ResourceType();
                if (finishedScene && kind)
                    produced->Raise(*finishedScene, *kind, finished.ItemsToAddCount());
            });
        // Without a save system the entries are still created and wired, but there is no check, no
        // warning and no catch-up.
        if (!_saveLoadSystem)
            continue;
        // For example, a delay of 0 ends here: the warning is logged, and the entry keeps its
        // place in the list without being initialized.
        if (!updater.CanProduce())
        {
            const WorldResources::WorldResourceType* kind = timing.ResourceType();
            engine::Log::WarningF("Idle Income Of Scene {0} Skips Resource {1}: Delay Between Adding Is {2}, "
                                  "It Must Be Above 0 And The Resource Must Be Set",
                                  scene ? scene->SceneName() : std::string("<none>"),
                                  kind ? kind->ShortNameForSaving() : std::string("<none>"),
                                  timing.DelayBetweenAdding());
            continue;
        }
        // The step count is read before the catch-up runs. Nobody can have subscribed to
        // ProducedResources while the constructor is still running, so a step raised during these
        // calls would reach no listener.
        updater.Initialize();
        updater.LoadResourcesAFK();
    }
}

// Entries skipped in the constructor are handed the time as well, since they are still in the
// list.
void IdleIncomeUpdater::Update(float passedTime)
{
    for (ResourceIncomeUpdater& updater : _resourceUpdaters)
        updater.Update(passedTime);
}

} // namespace Quorvane::Core::GameProgression::IdleIncome
