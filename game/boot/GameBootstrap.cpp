/*
 * Starts the game from the boot scene in two halves joined by a callback. The first half checks
 * the designer-set references, collects the project services into members and starts the SDK. The
 * second half runs when the SDK reports back, applies the start settings and picks the first scene
 * from the saved intro flag and the raid state. The services must be in place before the SDK
 * starts, since the callback uses them without checking again.
 */
#include "game/boot/GameBootstrap.h"

#include "engine/core/Application.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/sdk/Pexilo/PexiloStarter.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"

#include <string>

namespace Quorvane::Boot
{

using namespace Core::AnalyticsAndAdvertisement;

void GameBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_introScene", _introScene);
    visitor("_mainCityScene", _mainCityScene);
    visitor("_pexiloStarter", _pexiloStarter);
}

// The text is appended to "has no ", so a missing scene reads "has no _introScene" and a missing
// service reads "has no analytics among the project services".
void GameBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "GameBootstrap", std::string("has no ") + field);
}

void GameBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_introScene), "_introScene");
    RequireField(static_cast<bool>(_mainCityScene), "_mainCityScene");
    RequireField(static_cast<bool>(_pexiloStarter), "_pexiloStarter");

    // The services are not visited by Reflect, since they are looked up afresh here rather than
    // loaded with the scene.
    _analytics.Reset(Core::ProjectServices::GetService<IGameAnalytics>());
    _gameAds.Reset(Core::ProjectServices::GetService<IGameAds>());
    _remote.Reset(Core::ProjectServices::GetService<IGameRemote>());
    _sceneChanger.Reset(Core::ProjectServices::GetService<Core::ISceneChanger>());
    _saveLoadSystem.Reset(Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _gameRaidsPlayer.Reset(Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    RequireField(static_cast<bool>(_analytics), "analytics among the project services");
    RequireField(static_cast<bool>(_gameAds), "ads among the project services");
    RequireField(static_cast<bool>(_remote), "remote switches among the project services");
    RequireField(static_cast<bool>(_sceneChanger), "scene changer among the project services");
    RequireField(static_cast<bool>(_saveLoadSystem), "save system among the project services");
    RequireField(static_cast<bool>(_gameRaidsPlayer), "raids service among the project services");

    // The callback captures this as a plain pointer, so the step has to stay alive until the SDK
    // has reported.
    _pexiloStarter->Initialize([this](Core::InitializationStatus status) { OnPexiloInitializationFinished(status); });
}

void GameBootstrap::OnPexiloInitializationFinished(Core::InitializationStatus status)
{
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Only the remote switches depend on the SDK's status. The banner, the start event and the
    // scene load follow for any status, so a failed SDK start cannot hold the player in the boot
    // scene.
    if (status == Core::InitializationStatus::Initialized)
        _remote->LoadRemote();
    _gameAds->ShowBannerDelayed();
    _analytics->InvokeFirstGameStartEvent();
    LoadFirstScene();
}

void GameBootstrap::LoadFirstScene()
{
    // A save without this key reads as false, so a new player goes to the intro, and the return
    // keeps the raid and the city from being asked for.
    if (!_saveLoadSystem->GlobalScope().GetBool(INTRO_FINISHED_KEY, false))
    {
        _sceneChanger->LoadScene(*_introScene);
        return;
    }
    // The pointer starts null and is filled by the query, so it may be dereferenced only when the
    // query answers true.
    Combat::Raid::ActiveRaidData* raid = nullptr;
    if (_gameRaidsPlayer->HasActiveAndReadyPlayerRaid(raid))
        _gameRaidsPlayer->ActivatePlayerActiveRaid(*raid);
    // Asked for in every case: behind the raid's load the one-load rule drops it (with its warning), and a raid
    // that could not load its scene leaves the start to it rather than to the boot scene.
    _sceneChanger->LoadScene(*_mainCityScene);
}

} // namespace Quorvane::Boot
