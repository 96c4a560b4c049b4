/*
 * Gives the AI tests a live engine with one empty active scene, and helpers that put named objects
 * and characters into it. The constructor registers and loads that scene, so the helpers can count
 * on an active scene from the first line of a test. The progression step beside it is opened by
 * the test itself and reports its completion through the event of its base class, while its save,
 * load and start hooks do nothing.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

// A progression step that is opened when the test says so.
class OpenableStep final : public Level::Progression::ProgressTarget
{
public:
    bool opened = false;

    void Open()
    {
        // The flag is set before the event is raised, so a listener that asks IsOpened while
        // handling Completed already gets true.
        opened = true;
        Completed(*this);
    }

    bool IsOpened() const override { return opened; }
    engine::Vector3 LookShowPosition() const override { return GetTransform().Position(); }
    bool CanSafelySkip() const override { return true; }
    Progression::MissionData* Mission() const override { return nullptr; }
    std::string EventContext() const override { return GetGameObject().Name(); }
    Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return nullptr; }
    void LoadSavedData(Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAllData(Core::SaveLoad::ISaveLoadSystem&) override {}
    void OpenFromLoadedData() override {}
    // Completing takes the same path as opening, so it sets the flag and raises the event too.
    void CompleteTarget() override { Open(); }

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>, Progression::LevelProgression&,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem>) override
    {
    }
    void OnInitialized() override {}
    void OnBecameActiveTarget() override {}
};

// An empty scene in which the AI tests place their objects.
class AIFixture : public ::testing::Test
{
protected:
    AIFixture()
    {
        // The name has to be registered before LoadScene asks for it. The builder adds nothing, so
        // a test finds just what it creates.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    engine::GameObject& Object(const std::string& name, const engine::Vector3& position = {})
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A bare character with a small body collider, as the trigger volumes see it.
    Character& MakeCharacter(const std::string& name, const engine::Vector3& position = {})
    {
        engine::GameObject& object = Object(name, position);
        // The collider goes on first, so it is already on the object when the character is added.
        object.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        return object.AddComponent<Character>();
    }

    engine::testing::TestEngine engine;
};

} // namespace Quorvane::Characters::Tests
