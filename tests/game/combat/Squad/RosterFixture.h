/*
 * Sets up an engine with the game's content and a roster that saves into memory, for tests of
 * hiring, saving and the upgrade tree. The constructor loads the assets but makes no roster: a
 * test calls Start for that, and Restart to read back what an earlier roster saved. The store is
 * shared between the fixture and the save component, which is why the data outlives a destroyed
 * roster.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/testing/TestEngine.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "tests/game/combat/Squad/MemorySaveLoadSystem.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace QuorvaneTests
{

// The roster over the content's upgrade tree and a store of plain maps that survives Restart.
class RosterTest : public ::testing::Test
{
protected:
    using Roster = Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
    using Node = Quorvane::Combat::PlayerSquad::SquadSoldierProgressData;
    using Look = Quorvane::Characters::Visual::CharacterData;
    using Member = std::shared_ptr<Quorvane::Combat::PlayerSquad::SquadMemberData>;

    // The names under which the roster's save text and its id counter are looked up in the store
    // by Saved and Counter.
    static constexpr const char* Key = "player_squad_data";
    static constexpr const char* CounterKey = "player_squad_next_uid";

    RosterTest()
    {
        // The component types are registered before the content is mounted and the scene loaded,
        // since loading needs to know them. The two assets come last, as they are read from the
        // mounted content.
        engine::RegisterEngineTypes(t->Components());
        Quorvane::Boot::RegisterGameTypes(t->Components());
        t.MountContent(QUORVANE_CONTENT_DIR);
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        tree = &Asset<Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData>("combat/squad/PlayerSquadTree");
        wood = &Asset<Quorvane::WorldResources::WorldResourceType>("economy/Wood");
    }

    // A missing asset throws with its path, so a wrong path fails where it is written and not
    // later on an empty reference.
    template <class T> T& Asset(const std::string& path)
    {
        engine::Ref<T> asset = engine::AssetDatabase::Current().Load<T>(path);
        if (!asset)
            throw std::logic_error("no asset " + path);
        return *asset;
    }

    // A roster as the project binder makes one: constructed over the store, then initialised.
    Roster& Start()
    {
        auto& object = t->Scenes().ActiveScene()->CreateGameObject("Roster" + std::to_string(++_starts));
        auto& saves = object.AddComponent<MemorySaveLoadSystem>();
        // Hands over the shared pointer and not a copy of the maps, so writes land in the
        // fixture's store.
        saves.store = store;
        roster = &object.AddComponent<Roster>();
        // The fields have to be set before Initialize, which throws when the tree is missing.
        SetField(*roster, "_squadProgressionData",
                 engine::Ref<Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData>(*tree));
        SetField(*roster, "_initialHireResource", engine::Ref<Quorvane::WorldResources::WorldResourceType>(*wood));
        SetField(*roster, "_initialHireResourceCount", 3);
        roster->Construct(saves);
        roster->Initialize();
        return *roster;
    }
    // The game closed and started again over the same store.
    Roster& Restart()
    {
        // Needs an earlier Start. The step lets the destruction finish before the next roster
        // opens the same store.
        engine::Object::Destroy(roster->GetGameObject());
        t.Step(1);
        return Start();
    }

    // Finds nodes once the tree's maps are built, which Start or a direct BuildMaps call does.
    Node& NodeNamed(const std::string& name) const
    {
        Node* node = tree->GetSoldierProgressData(name);
        if (!node)
            throw std::logic_error("no node " + name);
        return *node;
    }
    Look& LookNamed(const std::string& name) const
    {
        Look* look = nullptr;
        if (!tree->TryGetCharacterData(name, look))
            throw std::logic_error("no look " + name);
        return *look;
    }
    // A candidate on the recruit node, hired as the hire window does: one level up onto its first variant.
    Member Hire(const std::string& name, const std::string& head = "head_a")
    {
        // With the content's tree the candidate ends up on melee_1. He reaches the roster after
        // the upgrade, so he is stored at his new level.
        Member candidate = roster->CreateOnlySquadMemberData(name, "", NodeNamed("melee_recruit"), LookNamed(head));
        candidate->UpgradeToNextLevel(*candidate->CurrentProgressData()->NextFirstProgression());
        roster->UpdateOrAddSquadMemberData(candidate);
        return candidate;
    }

    std::string Saved() const { return MemoryScope::Get(store->global.strings, Key, std::string("<none>")); }
    int Counter() const { return MemoryScope::Get(store->global.ints, CounterKey, -1); }

    engine::testing::TestEngine t;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData* tree = nullptr;
    Quorvane::WorldResources::WorldResourceType* wood = nullptr;
    Roster* roster = nullptr;

private:
    // Numbers the roster objects, Roster1, Roster2 and so on, so a restarted one can be told from
    // its predecessor.
    int _starts = 0;
};

} // namespace QuorvaneTests
