/*
 * Gathers or makes the services that last the whole run, starts them, and only then binds them, so
 * that whoever looks one up finds it already started. The overlay copy, the scene changer and the
 * unloading flag come first; the save system is then added to this object, and the others receive
 * it through Construct. The remaining Initialize calls follow, then the ads, then the bindings.
 */
#include "game/boot/ProjectServicesBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/core/Audio/GlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/SceneChanger/SceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/economy/IdleIncome/BusinessIdleIncome.h"
#include "game/economy/IdleIncome/GlobalGameProgression.h"
#include "game/sdk/Ads/VandrelAds.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Boot
{

// Both are defined here because the unique_ptr members need the full SceneChanger and
// GlobalGameData types, which the header only declares.
ProjectServicesBinder::ProjectServicesBinder() = default;
ProjectServicesBinder::~ProjectServicesBinder() = default;

// Visits the optional _gameAds along with the required references; the changer and the unloading
// flag are made at run time and stay out.
void ProjectServicesBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_allGameScenesContainer", _allGameScenesContainer);
    visitor("_transitionUIPrefab", _transitionUIPrefab);
    visitor("_globalPlayerProgression", _globalPlayerProgression);
    visitor("_globalAudioPlayer", _globalAudioPlayer);
    visitor("_globalGameProgression", _globalGameProgression);
    visitor("_businessIdleIncome", _businessIdleIncome);
    visitor("_gameAds", _gameAds);
}

// The field text completes the phrase "has no ", so it can name a component as well as a field, as
// the TransitionUI check below does.
void ProjectServicesBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "ProjectServicesBinder", std::string("has no ") + field);
}

// _gameAds is not among the checks, since an unset one is filled in further down.
void ProjectServicesBinder::BindServices()
{
    RequireField(static_cast<bool>(_allGameScenesContainer), "_allGameScenesContainer");
    RequireField(static_cast<bool>(_transitionUIPrefab), "_transitionUIPrefab");
    RequireField(static_cast<bool>(_globalPlayerProgression), "_globalPlayerProgression");
    RequireField(static_cast<bool>(_globalAudioPlayer), "_globalAudioPlayer");
    RequireField(static_cast<bool>(_globalGameProgression), "_globalGameProgression");
    RequireField(static_cast<bool>(_businessIdleIncome), "_businessIdleIncome");

    engine::GameObject& overlayObject = engine::Instantiate(*_transitionUIPrefab);
    engine::Object::DontDestroyOnLoad(overlayObject);
    // Looked up on the copy, not on the prefab, so a failure has a copy to clean up.
    auto* transitionUI = overlayObject.GetComponent<Core::TransitionUI>();
    if (!transitionUI)
    {
        // The copy was just marked to survive scene loads, so it has to be removed before the
        // error is raised or it would stay behind.
        engine::Object::Destroy(overlayObject);
        // Passing false always raises the error, so transitionUI is not null below.
        RequireField(false, "TransitionUI on the root of its _transitionUIPrefab");
    }

    // The order the services depend on each other: the save system reads the current scene from the changer,
    // and writes before the unloading flag is set at a scene change; the progression reads the saved weapon level;
    // the idle income credits the time the game was closed right after the save system has loaded, before any
    // scene's inventory pays it out.
    _sceneChanger = std::make_unique<Core::SceneChanger>(*_allGameScenesContainer, *transitionUI);
    _globalGameData = std::make_unique<Core::GlobalGameData>(*_sceneChanger);
    // Done before the save system exists, since that system reads the current scene from the
    // changer.
    _sceneChanger->Initialize();
    auto& saveSystem = GetGameObject().AddComponent<Core::SaveLoad::DefaultSaveLoadSystem>();
    saveSystem.Construct(*_sceneChanger);
    // Only hands over the save system; the saved weapon level can be read once Initialize has
    // loaded it.
    _globalPlayerProgression->Construct(saveSystem);
    Core::ISceneChanger& sceneChanger = *_sceneChanger;
    Core::SaveLoad::ISaveLoadSystem& saveLoad = saveSystem;
    Core::GameProgression::IGlobalGameProgression& gameProgression = *_globalGameProgression;
    _globalGameProgression->Construct(engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoad),
                                      engine::Ref<Core::ISceneChanger>(sceneChanger));
    _businessIdleIncome->Construct(engine::Ref<Core::GameProgression::IGlobalGameProgression>(gameProgression),
                                   engine::Ref<Core::ISceneChanger>(sceneChanger),
                                   engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoad), _allGameScenesContainer);
    // Ends the wiring: every Initialize below may count on loaded saves.
    saveSystem.Initialize();
    _businessIdleIncome->Initialize();
    _globalGameProgression->Initialize();
    _globalPlayerProgression->Initialize();
    _globalAudioPlayer->Initialize();
    transitionUI->Initialize();
    _globalGameData->Initialize();
    // Every scene may offer a rewarded choice: a scene that sets no ads gets the stand-in's defaults.
    if (!_gameAds)
        _gameAds.Reset(&GetGameObject().AddComponent<Core::AnalyticsAndAdvertisement::VandrelAds>());
    // Runs for the scene's own ads and the added ones alike, so both get the same partners.
    _gameAds->Construct(sceneChanger, saveLoad);
    // Off until the first scene change shows it.
    overlayObject.SetActive(false);

    // Binding starts only now, so an error in any step above leaves none of these services bound.
    BindAsSelf<Characters::GlobalPlayerProgression>(*_globalPlayerProgression);
    BindAs<Core::SceneChanger, Core::ISceneChanger>(*_sceneChanger);
    BindAs<Core::SaveLoad::DefaultSaveLoadSystem, Core::SaveLoad::ISaveLoadSystem>(saveSystem);
    BindAs<Audio::GlobalAudioPlayer, Audio::IGlobalAudioPlayer>(*_globalAudioPlayer);
    BindAs<Core::GameProgression::GlobalGameProgression, Core::GameProgression::IGlobalGameProgression>(
        *_globalGameProgression);
    BindAs<Core::GameProgression::IdleIncome::BusinessIdleIncome,
           Core::GameProgression::IdleIncome::IBusinessIdleIncome>(*_businessIdleIncome);
    BindAsSelf<Core::TransitionUI>(*transitionUI);
    BindAs<Core::AnalyticsAndAdvertisement::VandrelAds, Core::AnalyticsAndAdvertisement::IGameAds>(*_gameAds);
}

// Undoes the construction order: the unloading flag was built over the changer and has to go
// first. The save system is a component of this object, not a member, and is not released here.
void ProjectServicesBinder::OnDestroy()
{
    _globalGameData.reset();
    _sceneChanger.reset();
}

} // namespace Quorvane::Boot
