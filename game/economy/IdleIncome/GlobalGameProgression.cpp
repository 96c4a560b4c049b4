/*
 * Records which scenes are finished as flags in the global save scope and tells listeners once a
 * scene is newly finished. Marking the current scene looks it up through the scene changer and
 * passes it to the general marking method. That method consults the saved flag first, which makes
 * repeated calls harmless while a save system is present.
 */
#include "game/economy/IdleIncome/GlobalGameProgression.h"

#include "engine/core/Log.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

#include <string>

namespace Quorvane::Core::GameProgression
{

namespace
{
// A short name of "Farm" gives "Farm_completed"; writing and reading share this helper so that
// their keys cannot drift apart.
std::string CompletedKey(const SceneData& scene)
{
    return scene.ShortNameForSaving() + "_completed";
}
} // namespace

void GlobalGameProgression::Construct(engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                      engine::Ref<ISceneChanger> sceneChanger)
{
    _saveLoadSystem = std::move(saveLoadSystem);
    _sceneChanger = std::move(sceneChanger);
}

void GlobalGameProgression::MarkCurrentSceneProgressAsFinished()
{
    ISceneChanger* changer = _sceneChanger.Get();
    SceneData* current = changer ? changer->CurrentScene().Get() : nullptr;
    if (!current)
    {
        engine::Log::Warning("Trying To Finish The Current Scene, But No Scene Is Current", this);
        return;
    }
    MarkSceneProgressAsFinished(*current);
}

void GlobalGameProgression::MarkSceneProgressAsFinished(SceneData& sceneData)
{
    if (IsSceneProgressionCompleted(sceneData))
        return;
    // The flag is written before the event, so a listener that asks whether this scene is
    // completed already gets true.
    if (SaveLoad::ISaveLoadSystem* save = _saveLoadSystem.Get())
        save->GlobalScope().SaveBool(CompletedKey(sceneData), true);
    _sceneFinished.Raise(sceneData);
    engine::Log::Message("Finished Scene: " + sceneData.SceneName(), this);
}

bool GlobalGameProgression::IsSceneProgressionCompleted(const SceneData& sceneData) const
{
    SaveLoad::ISaveLoadSystem* save = _saveLoadSystem.Get();
    return save && save->GlobalScope().GetBool(CompletedKey(sceneData), false);
}

} // namespace Quorvane::Core::GameProgression
