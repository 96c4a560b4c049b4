#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/ComponentRegistry.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "tests/content/ContentFixture.h"

#include <functional>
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
// probe before the boot step; `intro`, `mainCity` and the starter's switch are the scene's own.
inline std::string BootSceneJson(const std::string& intro, const std::string& mainCity, bool sdkNeverReady,
                                 bool remoteConfigOn)
{
    const std::string on = remoteConfigOn ? "true" : "false";
    return R"({"objects": [
      {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
        "_projectServices": {"ref": "projectServices"},
        "_bootsprappers": [{"ref": "probe"}, {"ref": "gameBootstrap"}]}}]},
      {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"},
       "overrides": [
         {"component": "VandrelRemote", "field": "_remoteConfigAllGameWeatherEnabled", "value": )" +
           on + R"(},
         {"component": "VandrelRemote", "field": "_remoteConfigBlockUserUpperJoystickInput", "value": )" +
           on + R"(},
         {"component": "VandrelRemote", "field": "_remoteConfigAutoShowRvVariant", "value": )" +
           on + R"(},
         {"component": "VandrelRemote", "field": "_remoteConfigEnableEnemyRaidBows", "value": )" +
           on + R"(}]},
      {"name": "Probe", "components": [{"type": "BootProbe", "id": "probe"}]},
      {"name": "GameBootstrap", "components": [
        {"type": "GameBootstrap", "id": "gameBootstrap", "fields": {
          "_introScene": {"asset": "scenes/)" +
           intro + R"("}, "_mainCityScene": {"asset": "scenes/)" + mainCity + R"("},
          "_pexiloStarter": {"ref": "pexiloStarter"}}},
        {"type": "PexiloStarter", "id": "pexiloStarter", "fields": {"_neverInitializes": )" +
           std::string(sdkNeverReady ? "true" : "false") + R"(}}]}
    ]})";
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

    void StartBoot(const std::string& intro = "Sandbox2", const std::string& mainCity = "Sandbox",
                   bool sdkNeverReady = false, bool remoteConfigOn = false)
    {
        t.LoadSceneFromJson(BootSceneJson(intro, mainCity, sdkNeverReady, remoteConfigOn), "Boot", "Boot.json");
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
