#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <memory>

namespace engine
{
class GameObject;
}

namespace Quorvane::Audio
{
class GlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Core
{
class AllGameScenesDataContainer;
namespace GameProgression
{
class GlobalGameProgression;
namespace IdleIncome
{
class BusinessIdleIncome;
}
} // namespace GameProgression
class GlobalGameData;
class SceneChanger;
class TransitionUI;
namespace SaveLoad
{
class DefaultSaveLoadSystem;
}
namespace AnalyticsAndAdvertisement
{
class VandrelAds;
}
} // namespace Quorvane::Core

namespace Quorvane::Boot
{

// The services of the whole run: the scene changer over the scene catalogue, the unloading flag, the save
// system, the hero's progression, the record of finished scenes and their idle income, the one-shot audio player
// and the scene-change overlay (made from its prefab, kept across scene loads), and the ads (the scene's own when
// it sets them, else the stand-in with its defaults, made on this object). Sits on the object of the first
// scene's ProjectServices, which outlives every scene load, and so do the services it makes; the progressions,
// the idle income and the audio player sit on that object too.
class ProjectServicesBinder final : public Core::Binders::ServiceBinder<IProjectService>
{
public:
    ProjectServicesBinder();
    ~ProjectServicesBinder() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<Core::AllGameScenesDataContainer> _allGameScenesContainer;
    engine::Ref<engine::GameObject> _transitionUIPrefab;
    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Audio::GlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Core::GameProgression::GlobalGameProgression> _globalGameProgression;
    engine::Ref<Core::GameProgression::IdleIncome::BusinessIdleIncome> _businessIdleIncome;
    // Optional: without it the binder adds the stand-in with its defaults.
    engine::Ref<Core::AnalyticsAndAdvertisement::VandrelAds> _gameAds;

    std::unique_ptr<Core::SceneChanger> _sceneChanger;
    std::unique_ptr<Core::GlobalGameData> _globalGameData;
};

} // namespace Quorvane::Boot
