/*
 * Brings up the project-wide services in one pass: check the editor references, make the overlay,
 * scene changer, unloading flag and map, then register, construct and initialise. Each phase
 * relies on the one before: the checks let later code dereference the references freely, and
 * Construct hands services their partners before Initialize puts them to work. Registration comes
 * before construction, so a registered service may not be ready until BindServices has returned.
 * OnDestroy releases the two objects held by unique_ptr, the changer and the flag.
 */
#include "game/boot/MainProjectBinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Weapons/GlobalAnimationCombatOverrideData.h"
#include "game/core/Audio/AmbientSFX.h"
#include "game/core/Audio/GlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/SceneChanger/SceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/economy/IdleIncome/BusinessIdleIncome.h"
#include "game/economy/IdleIncome/GlobalGameProgression.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "game/sdk/Remote/VandrelRemote.h"

#include <string>

namespace Quorvane::Boot
{

using Core::AnalyticsAndAdvertisement::IGameAds;
using Core::AnalyticsAndAdvertisement::IGameAnalytics;
using Core::AnalyticsAndAdvertisement::IGameRemote;
using Core::AnalyticsAndAdvertisement::VandrelAds;
using Core::AnalyticsAndAdvertisement::VandrelAnalytics;
using Core::AnalyticsAndAdvertisement::VandrelRemote;
using Core::GameProgression::GlobalGameProgression;
using Core::GameProgression::IGlobalGameProgression;
using Core::GameProgression::IdleIncome::BusinessIdleIncome;
using Core::GameProgression::IdleIncome::IBusinessIdleIncome;

// Defined here, where SceneChanger and GlobalGameData are complete types: the header only
// forward-declares them, and the unique_ptr members need the full types to delete what they hold.
MainProjectBinder::MainProjectBinder() = default;
MainProjectBinder::~MainProjectBinder() = default;

// Covers the editor-set references only: _transitionUI, _globalMap, _sceneChanger and
// _globalGameData are made in BindServices and are not visited. A new required field needs a line
// here and a matching one in RequireFields, or a missing reference goes unreported until it is
// dereferenced.
void MainProjectBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_allGameScenesContainer", _allGameScenesContainer);
    visitor("_allGameResourcesContainer", _allGameResourcesContainer);
    visitor("_globalAnimationCombatOverrideData", _globalAnimationCombatOverrideData);
    visitor("_defaultSaveLoadSystem", _defaultSaveLoadSystem);
    visitor("_globalGameProgression", _globalGameProgression);
    visitor("_businessIdleIncome", _businessIdleIncome);
    visitor("_globalPlayerProgression", _globalPlayerProgression);
    visitor("_globalPlayerSquadData", _globalPlayerSquadData);
    visitor("_globalGameRaidsPlayer", _globalGameRaidsPlayer);
    visitor("_globalPlayerDragon", _globalPlayerDragon);
    visitor("_globalAudioPlayer", _globalAudioPlayer);
    visitor("_ambientMusic", _ambientMusic);
    visitor("_vandrelAnalytics", _vandrelAnalytics);
    visitor("_vandrelAds", _vandrelAds);
    visitor("_vandrelRemote", _vandrelRemote);
    visitor("_transitionUIPrefab", _transitionUIPrefab);
    visitor("_globalMapTemplate", _globalMapTemplate);
}

// Takes the result of a test, not the reference itself, so it serves for fields and for components
// on a prefab alike. RequireField(false, "_vandrelAds") raises the error with the text "has no
// _vandrelAds"; with true it does nothing.
void MainProjectBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "MainProjectBinder", std::string("has no ") + field);
}

// Stops at the first gap, in the order listed, so with several references unset only the earliest
// is reported.
void MainProjectBinder::RequireFields() const
{
    RequireField(static_cast<bool>(_allGameScenesContainer), "_allGameScenesContainer");
    RequireField(static_cast<bool>(_allGameResourcesContainer), "_allGameResourcesContainer");
    RequireField(static_cast<bool>(_globalAnimationCombatOverrideData), "_globalAnimationCombatOverrideData");
    RequireField(static_cast<bool>(_defaultSaveLoadSystem), "_defaultSaveLoadSystem");
    RequireField(static_cast<bool>(_globalGameProgression), "_globalGameProgression");
    RequireField(static_cast<bool>(_businessIdleIncome), "_businessIdleIncome");
    RequireField(static_cast<bool>(_globalPlayerProgression), "_globalPlayerProgression");
    RequireField(static_cast<bool>(_globalPlayerSquadData), "_globalPlayerSquadData");
    RequireField(static_cast<bool>(_globalGameRaidsPlayer), "_globalGameRaidsPlayer");
    RequireField(static_cast<bool>(_globalPlayerDragon), "_globalPlayerDragon");
    RequireField(static_cast<bool>(_globalAudioPlayer), "_globalAudioPlayer");
    RequireField(static_cast<bool>(_ambientMusic), "_ambientMusic");
    RequireField(static_cast<bool>(_vandrelAnalytics), "_vandrelAnalytics");
    RequireField(static_cast<bool>(_vandrelAds), "_vandrelAds");
    RequireField(static_cast<bool>(_vandrelRemote), "_vandrelRemote");
    RequireField(static_cast<bool>(_transitionUIPrefab), "_transitionUIPrefab");
    RequireField(static_cast<bool>(_globalMapTemplate), "_globalMapTemplate");
    // The two component checks dereference the prefabs, so they have to follow the null checks
    // above. They look at the prefabs themselves, before any copy exists, so a failure leaves no
    // overlay or map behind.
    RequireField(_transitionUIPrefab->GetComponent<Core::TransitionUI>() != nullptr,
                 "TransitionUI on the root of its _transitionUIPrefab");
    RequireField(_globalMapTemplate->GetComponent<Map::GlobalMap>() != nullptr,
                 "GlobalMap on the root of its _globalMapTemplate");
}

// LogStep("Construct", "GlobalMap") writes "MainProjectBinder Construct: GlobalMap". The views are
// turned into strings so that + can join them.
void MainProjectBinder::LogStep(std::string_view step, std::string_view service) const
{
    engine::Log::Message("MainProjectBinder " + std::string(step) + ": " + std::string(service), this);
}

template <class T, class I> void MainProjectBinder::Register(T& service, std::string_view name)
{
    LogStep("Register", name);
    BindAs<T, I>(service);
}

// For services that are looked up by their own class; as in Register, the name only feeds the log.
template <class T> void MainProjectBinder::RegisterSelf(T& service, std::string_view name)
{
    LogStep("Register", name);
    BindAsSelf<T>(service);
}

// Nothing is made or registered until RequireFields has passed. Each LogStep precedes the call it
// names, so when a step fails, the binder's last logged line names the one that was running.
void MainProjectBinder::BindServices()
{
    RequireFields();
    // The resources container is not registered as a service; its tiers are set up here, ahead of
    // every Construct and Initialize below.
    _allGameResourcesContainer->InitializeTiers();

    // The plain objects, the overlay and the map. Both prefabs' copies outlive every scene load: the overlay as
    // a kept root, the map under this object.
    engine::GameObject& overlayObject = engine::Instantiate(*_transitionUIPrefab);
    engine::Object::DontDestroyOnLoad(overlayObject);
    // Expected to be found: RequireFields saw the component on the prefab this object was copied
    // from.
    _transitionUI.Reset(overlayObject.GetComponent<Core::TransitionUI>());
    // Built over the overlay's component, so the overlay copy has to be made first; the unloading
    // flag below is built over the changer in turn.
    _sceneChanger = std::make_unique<Core::SceneChanger>(*_allGameScenesContainer, *_transitionUI);
    _globalGameData = std::make_unique<Core::GlobalGameData>(*_sceneChanger);
    engine::GameObject& mapObject = engine::Instantiate(*_globalMapTemplate, &GetTransform(), false);
    _globalMap.Reset(mapObject.GetComponent<Map::GlobalMap>());

    // The interface-typed names let the Construct calls below build an engine::Ref of the
    // interface from the concrete service.
    Core::SaveLoad::DefaultSaveLoadSystem& saveSystem = *_defaultSaveLoadSystem;
    Core::ISceneChanger& sceneChanger = *_sceneChanger;
    Core::SaveLoad::ISaveLoadSystem& saveLoad = saveSystem;
    IGlobalGameProgression& gameProgression = *_globalGameProgression;

    // The services are only made known here, none has been constructed yet. The scene catalogue
    // and the unloading flag are used by this binder without being registered.
    RegisterSelf<Core::GlobalAnimationCombatOverrideData>(*_globalAnimationCombatOverrideData,
                                                          "GlobalAnimationCombatOverrideData");
    RegisterSelf<Core::TransitionUI>(*_transitionUI, "TransitionUI");
    RegisterSelf<Characters::GlobalPlayerProgression>(*_globalPlayerProgression, "GlobalPlayerProgression");
    RegisterSelf<Combat::PlayerSquad::GlobalPlayerSquadData>(*_globalPlayerSquadData, "GlobalPlayerSquadData");
    RegisterSelf<Core::Raids::GlobalGameRaidsPlayer>(*_globalGameRaidsPlayer, "GlobalGameRaidsPlayer");
    RegisterSelf<Dragon::GlobalPlayerDragon>(*_globalPlayerDragon, "GlobalPlayerDragon");
    Register<Core::SaveLoad::DefaultSaveLoadSystem, Core::SaveLoad::ISaveLoadSystem>(saveSystem, "ISaveLoadSystem");
    Register<Core::SceneChanger, Core::ISceneChanger>(*_sceneChanger, "ISceneChanger");
    Register<GlobalGameProgression, IGlobalGameProgression>(*_globalGameProgression, "IGlobalGameProgression");
    Register<BusinessIdleIncome, IBusinessIdleIncome>(*_businessIdleIncome, "IBusinessIdleIncome");
    Register<Audio::GlobalAudioPlayer, Audio::IGlobalAudioPlayer>(*_globalAudioPlayer, "IGlobalAudioPlayer");
    Register<Map::GlobalMap, Map::IGlobalMap>(*_globalMap, "IGlobalMap");
    Register<Audio::AmbientSFX, Audio::IAmbientSFXPlayer>(*_ambientMusic, "IAmbientSFXPlayer");
    Register<VandrelAnalytics, IGameAnalytics>(*_vandrelAnalytics, "IGameAnalytics");
    Register<VandrelAds, IGameAds>(*_vandrelAds, "IGameAds");
    Register<VandrelRemote, IGameRemote>(*_vandrelRemote, "IGameRemote");

    // Construct: the save system first, everything that saves after it.
    LogStep("Construct", "DefaultSaveLoadSystem");
    saveSystem.Construct(sceneChanger);
    LogStep("Construct", "GlobalGameProgression");
    // Construct passes partners over and no more can be relied on: the save system given here has
    // not loaded yet, so saved values are not to be read before its Initialize below.
    _globalGameProgression->Construct(engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoad),
                                      engine::Ref<Core::ISceneChanger>(sceneChanger));
    LogStep("Construct", "BusinessIdleIncome");
    // Takes the scene catalogue as well, the same one the changer was built over.
    _businessIdleIncome->Construct(engine::Ref<IGlobalGameProgression>(gameProgression),
                                   engine::Ref<Core::ISceneChanger>(sceneChanger),
                                   engine::Ref<Core::SaveLoad::ISaveLoadSystem>(saveLoad), _allGameScenesContainer);
    LogStep("Construct", "GlobalPlayerProgression");
    _globalPlayerProgression->Construct(saveLoad);
    LogStep("Construct", "GlobalPlayerSquadData");
    _globalPlayerSquadData->Construct(saveLoad);
    LogStep("Construct", "GlobalGameRaidsPlayer");
    // Receives the squad data, constructed just above; the Initialize calls keep the same order,
    // squad data before raids.
    _globalGameRaidsPlayer->Construct(sceneChanger, saveLoad, *_globalPlayerSquadData);
    LogStep("Construct", "GlobalPlayerDragon");
    _globalPlayerDragon->Construct(saveLoad, sceneChanger);
    LogStep("Construct", "VandrelAnalytics");
    _vandrelAnalytics->Construct(saveLoad, sceneChanger);
    LogStep("Construct", "VandrelAds");
    // Takes the changer first and the save system second, the reverse of the analytics call above.
    _vandrelAds->Construct(sceneChanger, saveLoad);
    LogStep("Construct", "GlobalMap");
    // Comes last because it is given the raids player, which has been constructed by now.
    _globalMap->Construct(saveLoad, sceneChanger, *_globalGameRaidsPlayer, *_globalAudioPlayer);

    // Initialise. The scene changer knows the current scene before the save system reads that scene's scope; the
    // save system has loaded both scopes before anything that reads saved state starts; the idle income credits
    // the time the game was closed before any scene's inventory pays it out. The scene changer calls its
    // subscribers in the order they subscribed, which is this order: analytics and the interstitial pacing hear
    // a scene change before the save system, the raids after it.
    LogStep("Initialize", "VandrelAnalytics");
    _vandrelAnalytics->Initialize();
    LogStep("Initialize", "InterstitialPlayer");
    // Reached through the ads service, so the ads have to be constructed first. Moving this below
    // the save system would change which of the two hears a scene change first.
    _vandrelAds->GetInterstitialPlayer()->Initialize();
    LogStep("Initialize", "SceneChanger");
    _sceneChanger->Initialize();
    LogStep("Initialize", "DefaultSaveLoadSystem");
    // Saved state can be read from this call on; what is initialised above it cannot count on that
    // state.
    saveSystem.Initialize();
    LogStep("Initialize", "BusinessIdleIncome");
    _businessIdleIncome->Initialize();
    LogStep("Initialize", "GlobalPlayerProgression");
    _globalPlayerProgression->Initialize();
    LogStep("Initialize", "GlobalPlayerSquadData");
    _globalPlayerSquadData->Initialize();
    LogStep("Initialize", "GlobalGameRaidsPlayer");
    _globalGameRaidsPlayer->Initialize();
    LogStep("Initialize", "GlobalPlayerDragon");
    _globalPlayerDragon->Initialize();
    LogStep("Initialize", "GlobalAudioPlayer");
    _globalAudioPlayer->Initialize();
    LogStep("Initialize", "AmbientSFX");
    _ambientMusic->Initialize();
    LogStep("Initialize", "TransitionUI");
    // Runs while the overlay object is still active; it is switched off only after the last
    // Initialize.
    _transitionUI->Initialize();
    LogStep("Initialize", "GlobalGameData");
    // Stands after the save system so that at a scene change the save is written before the
    // unloading flag is set.
    _globalGameData->Initialize();
    LogStep("Initialize", "GlobalMap");
    // The raids player and the audio player, both handed to the map in its Construct, have been
    // initialised by now.
    _globalMap->Initialize();
    // Off until the first scene change shows it.
    overlayObject.SetActive(false);
}

// Releases the flag before the changer, since the flag was built over a reference to it; the other
// order would leave that reference pointing at a destroyed object for a moment. SceneChanger()
// returns null from here on. The overlay and the map are not released here.
void MainProjectBinder::OnDestroy()
{
    _globalGameData.reset();
    _sceneChanger.reset();
}

} // namespace Quorvane::Boot
