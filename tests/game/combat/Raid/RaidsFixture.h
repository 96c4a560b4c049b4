/*
 * Runs the game over a store that can be filled beforehand, and gives raid tests their saved
 * texts, their services and a way to let time pass. The seeding helpers write the store's raw
 * entries, so they come before the start that reads them. Once the game runs, the service getters
 * reach into it and the stepping helpers advance it frame by frame. Expected texts are built by
 * the same Record and Text that build seeded ones, so one format serves both directions.
 */
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace QuorvaneTests
{

// The game over a store that outlives it, started in `scene`, with the content's raids played in test scenes
// (in Sandbox2 by default) until their own scenes exist.
class RaidsFixture : public StoredGameFixture
{
public:
    using StaticRaidData = Quorvane::Core::Raids::StaticRaidData;
    using Raids = Quorvane::Core::Raids::GlobalGameRaidsPlayer;

    // The tick the test clock starts at. A record saved at Now has been offline for zero seconds
    // unless the start moves the clock on.
    static constexpr std::int64_t Now = engine::testing::TestEngine::DefaultClockTicks;

    // One saved record.
    static std::string Record(const char* key, bool hasPlayer, std::int64_t lastSaved, int passed,
                              const char* soldiers = "")
    {
        // Tests compare this byte for byte with what the game stores, so the field order and the
        // lack of spaces matter. The soldiers are a bare list such as "0,2", put between the
        // brackets as it is.
        return std::string("{\"RaidDataName\":\"") + key + "\",\"SoldiersInRaid\":[" + soldiers +
               "],\"HasPlayer\":" + (hasPlayer ? "true" : "false") + ",\"LastSavedTime\":" + std::to_string(lastSaved) +
               ",\"PassedTime\":" + std::to_string(passed) + "}";
    }
    static std::string Text(const std::string& records, const char* mission = "")
    {
        return "{\"_activeRaidsSavedData\":[" + records + "],\"_currentMissionRaid\":\"" + mission + "\"}";
    }

protected:
    explicit RaidsFixture(const char* scene = "MainCity") : StoredGameFixture(scene), _firstScene(scene) {}

    static Raids& RaidsService() { return *Quorvane::Core::ProjectServices::GetService<Raids>(); }
    static Quorvane::Core::ISceneChanger& Changer()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
    }
    static Quorvane::Core::SaveLoad::IScopeData& Global()
    {
        return Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->GlobalScope();
    }
    // A raid of the content, played in `scene`.
    static StaticRaidData& Raid(const char* asset = "raids/RaidCamp", const char* scene = "Sandbox2")
    {
        // Callers compare the returned address with the raid the service holds, so repeated loads
        // have to give the same object. Each call also sets the raid's scene again: a later call
        // without a scene puts it back to Sandbox2.
        auto raid = engine::AssetDatabase::Current().Load<StaticRaidData>(asset);
        SetField(*raid, "_raidScene",
                 engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>(std::string("scenes/") + scene));
        return *raid;
    }
    // As Start, with the raid camp played in `raidScene` from the first frame on (the boot resumes it).
    void StartPlayingIn(const char* raidScene, double clockOn = 0.0)
    {
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        if (clockOn > 0.0)
            t->AdvanceClockSeconds(clockOn);
        SetUpLikeTheGame(*t);
        // Stands between the set-up and the scene load because a saved hero raid may be resumed in
        // the first frames, when its scene must already be the test one.
        Raid("raids/RaidCamp", raidScene);
        (*t).LoadScene(_firstScene);
    }
    std::string RaidsText() { return Global().GetString("active_raids", "<none>"); }

    // The stored count of a kind in the current scene's inventory; -1 without one.
    int Stored(const char* kind)
    {
        engine::GameObject* economy = (*t)->Scenes().ActiveScene()->FindRoot("Economy");
        auto* inventory = economy ? economy->GetComponent<Quorvane::MetaStorages::MainMetaStorage>() : nullptr;
        auto type = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>(kind);
        // A kind that can't be loaded gives -1 as well, so a stock of 0 stays distinct from no
        // stock at all.
        return inventory && type ? inventory->StoredResourcesCountOfType(*type) : -1;
    }

    // Puts GLOBAL values in the store before the game starts.
    void SeedGlobalTexts(const std::string& key, const std::string& value) { SeedGlobalTexts({{key, value}}); }
    void SeedGlobalTexts(const std::vector<std::pair<std::string, std::string>>& texts)
    {
        std::string items = "{\"_items\":[";
        for (const auto& [key, value] : texts)
        {
            // Every finished entry ends in a brace, so the text ends in the opening bracket only
            // before the first one, which gets no comma.
            if (items.back() != '[')
                items += ',';
            items += "{\"Key\":";
            Quorvane::Core::SaveLoad::StoredDictionaryJson::AppendString(items, key);
            items += ",\"Value\":";
            // The value is often JSON itself, so its quotes have to be escaped to survive inside
            // the outer text.
            Quorvane::Core::SaveLoad::StoredDictionaryJson::AppendString(items, value);
            items += '}';
        }
        items += "]}";
        // All global strings share this one entry, so texts needed together belong in one call.
        Seed("GLOBAL_STRING_DATA", items);
    }
    void SeedGlobalBool(const std::string& key, bool value)
    {
        Seed("GLOBAL_BOOL_DATA",
             "{\"_items\":[{\"Key\":\"" + key + "\",\"Value\":" + (value ? "true" : "false") + "}]}");
    }
    void SeedRaids(const std::string& text) { SeedGlobalTexts("active_raids", text); }

    // Steps frames until `done` holds or `limit` seconds have passed; the seconds it took.
    double StepUntil(const std::function<bool()>& done, double limit = 120.0)
    {
        // The condition is checked before the first step, so one that already holds takes 0
        // seconds. Running into the limit is no failure here; the caller has to check what it
        // waited for.
        double passed = 0.0;
        while (!done() && passed < limit)
        {
            t->Step();
            passed += t->FrameTime();
        }
        return passed;
    }
    bool StepUntilLoaded(const char* scene)
    {
        // The scene's name alone is not enough, as the changer may still be at work on the load.
        StepUntil([&] { return !Changer().IsLoadingScene() && (*t)->Scenes().ActiveSceneName() == scene; }, 30.0);
        EXPECT_EQ((*t)->Scenes().ActiveSceneName(), scene) << t->DumpLogs();
        return (*t)->Scenes().ActiveSceneName() == scene;
    }

private:
    // Only the pointer is kept, so the name must outlive the fixture, as a string literal does.
    const char* _firstScene;
};

} // namespace QuorvaneTests
