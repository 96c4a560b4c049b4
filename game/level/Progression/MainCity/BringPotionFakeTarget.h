#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class GameObject;
}

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
class IGameAnalytics;
} // namespace Quorvane::Core::AnalyticsAndAdvertisement

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment::MainCity
{
class DragonEggVisual;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
class IMetaStorage;
} // namespace Quorvane::MetaStorages

namespace Quorvane::Progression
{
class MissionData;
}

namespace Quorvane::UI
{
class MainCanvas;
namespace Missions
{
class MissionDisplayUI;
}
namespace SpeechBubbles
{
class ISpeechBubbleCreator;
}
namespace World
{
class DragonEggUI;
}
} // namespace Quorvane::UI

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Level::MainCity
{

class BringPotionToEggEndlessSpendZone;

// The main city's endless egg-potion loop, once `_activateAfter` is completed (at a scene start or during play).
// While the hero holds a potion the mission panel and the arrows lead to the egg's zone and the world-map trigger
// is hidden; without one they lead to the trigger, shown, to fetch potions on raids. Each paid potion is a level
// of its own for the analytics and asks for an interstitial `_delayToShowInterAd` later; each filled cycle grows
// this egg by a share of what is left to grow (`_addToProgressPerLoop` of it), with its cut-scene, after which the
// hero says `_dialogAfterGrow`. Completed cycles are kept in the main city's scope.
class BringPotionFakeTarget final : public engine::Component
{
public:
    static constexpr const char* COMPLETED_LOOPS_COUNT_KEY = "egg_loops_count";
    // The names as the game has always spelt them.
    static constexpr const char* POTION_BRING_ENENT_NAME = "mainc_egg_potion_bring_";
    static constexpr const char* DRAGON_EGG_GROW = "mainc_dragon_egg_grow_";
    static constexpr const char* INTERSTITIAL_PLACEMENT = "int_spent_egg_potion";

    // 1 - (1 - share)^n: 0 for none, 0.33, 0.5511, 0.699237 for 1, 2, 3 with the default share.
    float GetProgressFromCompletedLoops(int completedLoopsCount) const;
    bool HasEggPotion() const;

    bool LoopStarted() const { return _loopStarted; }
    int CompletedLoopsCount() const { return _completedLoopsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Finds its services and starts; an egg zone, visual, widget or world-map trigger missing stops the run.
    void Start() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void StartLoop();
    void RefreshLoop();
    void OnActivateAfterCompleted(Level::Progression::ProgressTarget& target);
    void OnStoredResourcesCountChanged(MetaStorages::IMetaStorage& storage,
                                       WorldResources::WorldResourceType& resourceType, int newCount);
    void OnPotionSpent(int totalSpentAmount);
    void OnAllResourceSpent();
    void OnCutSceneEnded();

    engine::Ref<BringPotionToEggEndlessSpendZone> _endlessSpendZone;
    engine::Ref<Environment::MainCity::DragonEggVisual> _eggRuinCutScene;
    engine::Ref<engine::GameObject> _openMapTrigger;
    engine::Ref<UI::World::DragonEggUI> _eggUI;
    // [Limit: 0..1]
    float _addToProgressPerLoop = 0.33f;
    engine::Ref<Level::Progression::ProgressTarget> _activateAfter;
    engine::Ref<Quorvane::Progression::MissionData> _bringPotionMission;
    engine::Ref<Quorvane::Progression::MissionData> _goToRaidMission;
    // [Units: s] [Limit: >= 0]
    float _delayToShowInterAd = 5.0f;
    engine::Ref<Dialogs::DialogData> _dialogAfterGrow;

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAnalytics> _gameAnalytics;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<WorldResources::IWorldResourceCreator> _worldResourceCreator;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowToLevelProgression;
    engine::Ref<Characters::Player> _player;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionsCanvas;

    bool _loopStarted = false;
    int _completedLoopsCount = 0;
};

} // namespace Quorvane::Level::MainCity
