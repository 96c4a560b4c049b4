/*
 * Runs the game in a test engine over an in-memory preference store, so a test can close it and
 * start again from what the earlier run saved. Hatch plays such an earlier run and closes it;
 * Start then opens the gameplay scene anew. The free helpers dereference the services they look
 * up, so they are meant for use between Start and Stop.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/boot/DefaultSceneFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace QuorvaneTests
{

using Quorvane::Characters::Player;
using Quorvane::Core::ProjectServices;
using Quorvane::Dragon::GlobalPlayerDragon;

inline Quorvane::Core::SaveLoad::IScopeData& Global()
{
    return ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->GlobalScope();
}

inline GlobalPlayerDragon& PlayerDragon()
{
    return *ProjectServices::GetService<GlobalPlayerDragon>();
}

// The game over a store that outlives it, started straight into a gameplay scene and closed as a player closes it.
class DragonSceneTest : public ::testing::Test
{
protected:
    ~DragonSceneTest() override { Stop(); }

    void Start()
    {
        // The engine shares the store with the fixture, so the next engine finds the values this
        // one saved.
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        SetUpLikeTheGame(*t);
        (*t)->Components().Register<LookStep>("LookStep");
        (*t)->Scenes().RegisterScene("Sandbox2", [json = GameplaySceneJson({})](engine::Scene& scene)
                                     { engine::SceneReader::ReadScene(json, "Sandbox2.json", scene); });
        (*t)->Scenes().LoadScene("Sandbox2");
        t->Step();
    }
    void Stop()
    {
        // Makes a second call harmless: the destructor stops again after a test or Hatch has
        // already done so.
        if (!t)
            return;
        (*t)->NotifyQuit();
        (*t)->Scenes().UnloadAll();
        t.reset();
    }
    // A run in which the egg hatched and the look was chosen, closed again.
    void Hatch(int savedVisual)
    {
        Start();
        PlayerDragon().MarkEggAsRaised();
        // The key must match the one the game reads, letter for letter. Both values have to be set
        // before ForceSave, and the save made before Stop drops the engine.
        Global().SaveInt("gradon_visual", savedVisual);
        ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->ForceSave();
        Stop();
    }

    Player& Hero() { return *(*t)->Scenes().ActiveScene()->FindRoot("Hero")->GetComponent<Player>(); }
    static Quorvane::Characters::Visual::DragonVisualData& Skin(const char* name)
    {
        return *engine::AssetDatabase::Current().Load<Quorvane::Characters::Visual::DragonVisualData>(
            std::string("characters/dragon/") + name);
    }

    // Kept for the whole test, while t is replaced with each Start.
    std::shared_ptr<engine::MemoryPrefsBackend> store = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> t;
};

} // namespace QuorvaneTests
