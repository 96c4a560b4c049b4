/*
 * Stands in for scene switching where code needs only to know the current scene and hear of a
 * change. LoadScene moves the current scene to previous, takes the new one as current and raises
 * the started event, all within the call. The other events are raised only when a test does so
 * itself, and IsLoadingScene stays false throughout.
 */
#pragma once

#include "engine/core/Object.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "tests/game/core/support/Fields.h"

#include <string>

namespace QuorvaneTests
{

// Fills the fields by name through SetField, which throws std::logic_error if one is missing or
// has another type.
inline void DescribeScene(Quorvane::Core::SceneData& scene, const std::string& name, const std::string& shortName,
                          bool canSave = true)
{
    SetField(scene, "_sceneName", name);
    SetField(scene, "_shortNameForSaving", shortName);
    SetField(scene, "_canSaveData", canSave);
}

// A scene changer that changes nothing: it knows a current scene and raises its events when told.
class StubSceneChanger final : public engine::Object, public Quorvane::Core::ISceneChanger
{
public:
    engine::Ref<Quorvane::Core::AllGameScenesDataContainer> AllGameScenesContainer() const override { return {}; }
    engine::Ref<Quorvane::Core::SceneData> PreviousScene() const override { return previous; }
    engine::Ref<Quorvane::Core::SceneData> CurrentScene() const override { return current; }
    int PreviousSceneExitIndex() const override { return 0; }
    bool IsLoadingScene() const override { return false; }
    engine::Event<const Quorvane::Core::SceneData&>& RequestedToLoadNewScene() override { return requested; }
    engine::Event<const Quorvane::Core::SceneData&>& SceneUnloaded() override { return unloaded; }
    engine::Event<const Quorvane::Core::SceneData&>& StartedLoadingScene() override { return started; }
    engine::Event<const Quorvane::Core::SceneData&>& SceneLoaded() override { return loaded; }
    void SetExitIndex(int) override {}
    // Only what the save system hears: the new scene becomes current and StartedLoadingScene is raised.
    void LoadScene(const Quorvane::Core::SceneData& sceneData) override
    {
        // Both are updated before the event, so its listeners already see the new scene as current
        // and the one being left as previous.
        previous = current;
        // The interface hands over a const scene while Ref holds a mutable one; nothing here
        // writes through it.
        current = engine::Ref<Quorvane::Core::SceneData>(const_cast<Quorvane::Core::SceneData&>(sceneData));
        started.Raise(sceneData);
    }

    engine::Ref<Quorvane::Core::SceneData> previous;
    engine::Ref<Quorvane::Core::SceneData> current;
    engine::Event<const Quorvane::Core::SceneData&> requested, unloaded, started, loaded;
};

} // namespace QuorvaneTests
