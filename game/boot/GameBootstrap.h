#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"
#include "game/sdk/Pexilo/InitializationStatus.h"

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Core
{
class ISceneChanger;
class PexiloStarter;
class SceneData;
namespace AnalyticsAndAdvertisement
{
class IGameAds;
class IGameAnalytics;
class IGameRemote;
} // namespace AnalyticsAndAdvertisement
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Boot
{

// The boot scene's start step: starts the maker's SDK and, once it has reported (success, or failure after its
// wait), applies the start settings and loads one first gameplay scene: the intro while the intro has not been
// finished; else the scene of a raid the hero is playing that is past its travel to the target; else the main
// city. After a raid's request the main city is still asked for, which the one-load rule drops unless the raid
// could not load its scene. A failed SDK start only leaves the remote switches off.
class GameBootstrap final : public Core::Bootstrapper
{
public:
    static constexpr const char* INTRO_FINISHED_KEY = "intro_finished";
    static constexpr int TARGET_FRAME_RATE = 60;

    int DefaultStartOrder() const override { return -50; }
    void Bootstrap() override;
    void OnPexiloInitializationFinished(Core::InitializationStatus status);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const char* field) const;
    void LoadFirstScene();

    engine::Ref<Core::SceneData> _introScene;
    engine::Ref<Core::SceneData> _mainCityScene;
    engine::Ref<Core::PexiloStarter> _pexiloStarter;

    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAnalytics> _analytics;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _gameRaidsPlayer;
};

} // namespace Quorvane::Boot
