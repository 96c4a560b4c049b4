#pragma once

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/platform/DataFiles.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/RecordingNativePlugin.h"
#include "game/boot/StartupHookList.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/content/ContentFixture.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// A start step placed before the boot's own: it runs once the project services are bound and before the SDK
// start, so a test can put the saved state and the running raids in place, and it notes every scene request.
class BootProbe final : public Quorvane::Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return -60; }
    void Bootstrap() override
    {
        auto* sceneChanger = Quorvane::Core::ProjectServices::GetService<Quorvane::Core::ISceneChanger>();
        sceneChanger->RequestedToLoadNewScene().Subscribe([](const Quorvane::Core::SceneData& scene)
                                                          { requests.push_back(scene.SceneName()); });
        if (beforeBoot)
            beforeBoot();
    }

    static inline std::function<void()> beforeBoot;
    static inline std::vector<std::string> requests;
};

// The boot scene as content builds it (the project locator prefab, the SDK starter, the boot step), with the
// probe before the boot step; `intro` and `mainCity` are the scene's own.
inline std::string BootSceneJson(const std::string& intro, const std::string& mainCity)
{
    return R"({"objects": [
      {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
        "_projectServices": {"ref": "projectServices"},
        "_bootsprappers": [{"ref": "probe"}, {"ref": "gameBootstrap"}]}}]},
      {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}},
      {"name": "Probe", "components": [{"type": "BootProbe", "id": "probe"}]},
      {"name": "GameBootstrap", "components": [
        {"type": "GameBootstrap", "id": "gameBootstrap", "fields": {
          "_introScene": {"asset": "scenes/)" +
           intro + R"("}, "_mainCityScene": {"asset": "scenes/)" + mainCity + R"("},
          "_pexiloStarter": {"ref": "pexiloStarter"}}},
        {"type": "PexiloStarter", "id": "pexiloStarter"}]}
    ]})";
}

// The remote document a download cached on an earlier run: the shipped one with the game's four remote switches
// all `on`, in the test's data folder, where the SDK's start finds it before the shipped copy.
inline void WriteCachedRemoteSwitches(bool on)
{
    const std::string name =
        PexiloSpace::PexiloRemoteConfig::GameConfigName(PexiloConfig::gameId(), engine::Application::Version());
    const auto* content = engine::Engine::Current().FindModule<engine::AssetDatabase>();
    ASSERT_NE(content, nullptr);
    nlohmann::json document =
        nlohmann::json::parse(content->ReadFile(PexiloSpace::PexiloRemoteConfig::ShippedGameConfigPath(
            PexiloConfig::gameId(), engine::Application::Version())));
    for (const char* member :
         {"AllGameWeatherEnabled", "BlockUserUpperJoystickInput", "AutoShowRvVariant", "EnableEnemyRaidBows"})
        document["game_config"][member] = on;
    ASSERT_TRUE(engine::DataFiles::WriteText(name, document.dump()).Ok());
}

// As a run of the game starts: the start-up hook before the first scene starts the maker's SDK; the engine is
// stepped until it is up (the test plugin answers its consent step at once).
inline void StartSdkBeforeTheFirstScene(engine::testing::TestEngine& t)
{
    Quorvane::Boot::RegisterStartupHooks(engine::StartupHooks::Of(t.GetEngine()));
    engine::StartupHooks::Of(t.GetEngine()).Run(t.GetEngine(), engine::StartupPhase::BeforeFirstScene);
    for (int frame = 0; frame < 600 && !PexiloSpace::PexiloManager::initialized(); ++frame)
        t.Step();
    ASSERT_TRUE(PexiloSpace::PexiloManager::initialized()) << t.DumpLogs();
}

// The contexts of the events of that name that reached the native plugin, in order.
inline std::vector<std::string> SentContexts(engine::testing::TestEngine& t, const std::string& name)
{
    std::vector<std::string> contexts;
    for (const auto& call : t.NativePlugin().CallsOf("SendEvent"))
        if (call.arguments.at(0) == name)
            contexts.push_back(nlohmann::json::parse(call.arguments.at(1)).at("context").get<std::string>());
    return contexts;
}

// A headless game over content whose first scene is a boot scene of the test's making, named "Boot" as the
// catalogue's boot scene is.
class BootFixture : public ContentFixture
{
protected:
    BootFixture()
    {
        t->Components().Register<BootProbe>("BootProbe");
        BootProbe::beforeBoot = nullptr;
        BootProbe::requests.clear();
    }
    ~BootFixture() override
    {
        BootProbe::beforeBoot = nullptr;
        BootProbe::requests.clear();
    }

    // A ready SDK is up before the boot scene loads, as in a run of the game; one never ready waits for a
    // consent answer the plugin never sends.
    void StartBoot(const std::string& intro = "Sandbox2", const std::string& mainCity = "Sandbox",
                   bool sdkNeverReady = false, bool remoteConfigOn = false)
    {
        WriteCachedRemoteSwitches(remoteConfigOn);
        if (sdkNeverReady)
            t.NativePlugin().HoldConsent(true);
        else
            StartSdkBeforeTheFirstScene(t);
        t.LoadSceneFromJson(BootSceneJson(intro, mainCity), "Boot", "Boot.json");
    }

    static Quorvane::Core::SaveLoad::IScopeData& Global()
    {
        return Quorvane::Core::ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->GlobalScope();
    }
    static Quorvane::Core::Raids::GlobalGameRaidsPlayer& Raids()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Core::Raids::GlobalGameRaidsPlayer>();
    }
};

} // namespace QuorvaneTests
