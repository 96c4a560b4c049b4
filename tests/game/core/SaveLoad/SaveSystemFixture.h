/*
 * Runs a save system on a test engine and lets tests look past it at what reached the store. Start
 * builds the engine over the shared backend, adds the save system to the persistent scene and
 * connects it to the stub scene changer. Restart drops that engine and does it again, so only the
 * backend's entries carry over. The constructor starts nothing, so a test can still pick another
 * current scene or fill the store first.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace QuorvaneTests
{

// A save system over an in-memory store that outlives the engine, so that a test can restart the game.
class SaveSystemTest : public ::testing::Test
{
protected:
    SaveSystemTest()
    {
        DescribeScene(city, "MainCity", "city");
        DescribeScene(sawmill, "Sawmill", "sawmill");
        // The last argument makes raid the scene whose scope keeps nothing.
        DescribeScene(raid, "Raid", "raid", false);
        changer.current = engine::Ref<Quorvane::Core::SceneData>(city);
    }

    void Start()
    {
        engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, backend);
        auto& go = engine->GetEngine().Scenes().PersistentScene().CreateGameObject("SaveLoad");
        auto& component = go.AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        component.Construct(changer);
        component.Initialize();
        system = engine::Ref<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>(component);
    }

    void Restart()
    {
        // The old engine goes first, because the assignment in Start would build the new one
        // before dropping the old.
        engine.reset();
        Start();
    }

    Quorvane::Core::SaveLoad::IScopeData& Global() { return system->GlobalScope(); }
    Quorvane::Core::SaveLoad::IScopeData& Scene() { return system->SceneScope(); }

    // What the store committed (what survives a crash).
    std::optional<std::string> Committed(const std::string& name) const
    {
        auto it = backend->Entries().find(name);
        if (it == backend->Entries().end())
            return std::nullopt;
        // An entry that is not a text gives nullopt, just as a missing one does.
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
        return std::nullopt;
    }

    // Fires the save timer: 41 frames of 0.25 s pass the 10 s delay.
    void RunSaveTimer()
    {
        engine->SetFrameTime(0.25f);
        engine->Step(41);
    }

    Quorvane::Core::SceneData city, sawmill, raid;
    StubSceneChanger changer;
    std::shared_ptr<engine::MemoryPrefsBackend> backend = std::make_shared<engine::MemoryPrefsBackend>();
    // Declared after the scenes, changer and backend, so it is destroyed before them.
    std::unique_ptr<engine::testing::TestEngine> engine;
    engine::Ref<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem> system;
};

} // namespace QuorvaneTests
