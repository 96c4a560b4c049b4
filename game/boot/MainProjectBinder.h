#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <memory>
#include <string_view>

namespace engine
{
class GameObject;
}

namespace Quorvane::Audio
{
class AmbientSFX;
class GlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class GlobalMap;
}

namespace Quorvane::Combat
{
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::Core
{
class AllGameScenesDataContainer;
class GlobalAnimationCombatOverrideData;
class GlobalGameData;
class SceneChanger;
class TransitionUI;
namespace AnalyticsAndAdvertisement
{
class VandrelAds;
class VandrelAnalytics;
class VandrelRemote;
} // namespace AnalyticsAndAdvertisement
namespace GameProgression
{
class GlobalGameProgression;
namespace IdleIncome
{
class BusinessIdleIncome;
}
} // namespace GameProgression
namespace SaveLoad
{
class DefaultSaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::WorldResources
{
class AllGameWorldResources;
}

namespace Quorvane::Boot
{

// The game's project binder, run once by the first scene's ProjectServices: it makes the scene changer, the
// unloading flag, the scene-change overlay and the world map (the last two from their prefabs, kept across scene
// loads), registers every project service, then constructs and initialises them in the orders they depend on.
// The services set in the editor sit on the project locator's object, which outlives every scene load.
//
// Each registration, construction and initialisation is logged ("MainProjectBinder Register: ", "... Construct: ",
// "... Initialize: " and the service), so a run's log shows the order the services came up in.
class MainProjectBinder final : public Core::Binders::ServiceBinder<IProjectService>
{
public:
    MainProjectBinder();
    ~MainProjectBinder() override;

    // Null before the binder has run.
    Map::GlobalMap* GlobalMap() const { return _globalMap.Get(); }
    Core::SceneChanger* SceneChanger() const { return _sceneChanger.get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void RequireFields() const;
    void LogStep(std::string_view step, std::string_view service) const;
    template <class T, class I> void Register(T& service, std::string_view name);
    template <class T> void RegisterSelf(T& service, std::string_view name);

    engine::Ref<Core::AllGameScenesDataContainer> _allGameScenesContainer;
    engine::Ref<WorldResources::AllGameWorldResources> _allGameResourcesContainer;
    engine::Ref<Core::GlobalAnimationCombatOverrideData> _globalAnimationCombatOverrideData;
    engine::Ref<Core::SaveLoad::DefaultSaveLoadSystem> _defaultSaveLoadSystem;
    engine::Ref<Core::GameProgression::GlobalGameProgression> _globalGameProgression;
    engine::Ref<Core::GameProgression::IdleIncome::BusinessIdleIncome> _businessIdleIncome;
    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<Audio::GlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Audio::AmbientSFX> _ambientMusic;
    engine::Ref<Core::AnalyticsAndAdvertisement::VandrelAnalytics> _vandrelAnalytics;
    engine::Ref<Core::AnalyticsAndAdvertisement::VandrelAds> _vandrelAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::VandrelRemote> _vandrelRemote;
    // The overlay's prefab, its TransitionUI on the root.
    engine::Ref<engine::GameObject> _transitionUIPrefab;
    // The world map's prefab, its GlobalMap on the root.
    engine::Ref<engine::GameObject> _globalMapTemplate;

    engine::Ref<Core::TransitionUI> _transitionUI;
    engine::Ref<Map::GlobalMap> _globalMap;
    std::unique_ptr<Core::SceneChanger> _sceneChanger;
    std::unique_ptr<Core::GlobalGameData> _globalGameData;
};

} // namespace Quorvane::Boot
