#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string_view>

namespace Quorvane::Combat::PlayerSquad
{
class SquadChillUpgradeZoneCreator;
}

namespace Quorvane::Combat
{
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::Raid
{
class SceneRestartAfterDeath;
}

namespace Quorvane::Core
{
class ISceneChanger;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane
{
class DragonVisualSelection;
}

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::Environment::MainCity
{
class DragonEgg;
class DragonEggOpener;
class DragonReadyToOpenAnimation;
} // namespace Quorvane::Environment::MainCity

namespace Quorvane::Level::TimelineCutscenes
{
class ITimelineCutscenesPlayer;
}

namespace Quorvane::Tutorial
{
class JoystickTutorial;
}

namespace Quorvane::Level
{
namespace Arrows
{
class RedirectArrowsToRaid;
}
namespace Cutscenes
{
class MainCityIntroCutScene;
class TimelineCutscene;
} // namespace Cutscenes
} // namespace Quorvane::Level

namespace Quorvane::Boot
{

class CombatSceneBootstrap;
class DefaultSceneBootstrap;

// The main city's own step, after the default and combat steps: the opening cut-scene, the squad's rest and
// upgrade zone, the dragon egg and its hatching, the restart after death and the arrows to the raid get their
// services, then start. When the run begins in the main city with its opening already finished, the drag hint
// shows for one touch until the first cut-scene starts. Each step is logged ("MainCityBootstrap Construct: ",
// "... Initialize: " and the object).
//
// Every designer-set reference is checked before anything is constructed: a missing one is an error naming this
// step and the field.
class MainCityBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    void LogStep(std::string_view step, std::string_view object) const;
    void ShowJoystickHintOnFirstScene();
    void OnCutsceneStarted(Level::TimelineCutscenes::ITimelineCutscenesPlayer& player,
                           const Level::Cutscenes::TimelineCutscene& cutscene);
    void StopWaitingForCutscene();

    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<CombatSceneBootstrap> _combatSceneBootstrap;
    engine::Ref<Level::Cutscenes::MainCityIntroCutScene> _introCutScene;
    engine::Ref<Raid::SceneRestartAfterDeath> _restartSceneAfterDeath;
    engine::Ref<Combat::PlayerSquad::SquadChillUpgradeZoneCreator> _squadChillUpgradeZone;
    engine::Ref<Environment::MainCity::DragonEgg> _dragonEgg;
    engine::Ref<Environment::MainCity::DragonEggOpener> _eggOpener;
    engine::Ref<DragonVisualSelection> _dragonVisualSelection;
    engine::Ref<Environment::MainCity::DragonReadyToOpenAnimation> _readyToOpenAnimation;
    engine::Ref<Level::Arrows::RedirectArrowsToRaid> _redirectArrowsToRaid;

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;

    // Set while the drag hint waits for the first cut-scene.
    engine::Ref<Level::TimelineCutscenes::ITimelineCutscenesPlayer> _cutscenesPlayer;
    engine::Ref<Tutorial::JoystickTutorial> _joystickTutorial;
};

} // namespace Quorvane::Boot
