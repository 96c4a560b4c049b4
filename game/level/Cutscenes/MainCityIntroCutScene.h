#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/level/Intro/OpeningLogs.h"

namespace engine
{
class Transform;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Environment
{
class CarryableCart;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowsToLevelProgression;
}

namespace Quorvane::Level::Intro
{
class BanditCutScene;
}

namespace Quorvane::Level::Progression
{
class GetItemsProgressionTarget;
class ProgressTarget;
} // namespace Quorvane::Level::Progression

namespace Quorvane::Progression
{
class LevelProgression;
class MissionData;
} // namespace Quorvane::Progression

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Cutscenes
{

// The main city's opening, played until the hero has picked up the cart's logs once: he lies knocked out at the
// spawn point (input blocked for `_delayBeforeGetUp` and then `_getUpAnimationLenght` while he gets up), is sent
// to look around, meets the bandit holding a worker, fights him, and takes the logs off the cart, which only
// become takeable `_delayBeforeEnableLogs` after the bandit's death. Taking them saves "intro_finished"; nothing of
// the way there is saved, so a city left earlier plays the opening again from its start.
class MainCityIntroCutScene final : public engine::Component, public Characters::IInputBlockerSource
{
public:
    static constexpr const char* INTRO_FINISHED_KEY = Intro::OpeningLogs::INTRO_FINISHED_KEY;

    void Construct(CameraStuff::ICameraController& cameraController,
                   UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator, Characters::IPlayerInput& playerInput,
                   UI::Missions::MissionDisplayUI& missionDisplay, Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression,
                   Quorvane::Progression::LevelProgression& levelProgression);
    // After the progression is loaded: with the opening finished this object goes off (nothing moved, nothing
    // blocked); else the opening starts. An opening without spawn point, logs step, cart or bandit piece is a
    // configuration error: the run stops.
    void Initialize();

    // The saved "intro_finished"; false before Construct.
    bool IntroFinished() const;
    bool IsInitialized() const { return _initialized; }
    bool BlocksInput() const { return _inputBlocked; }

    engine::Event<> LogsPickedUp;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void StartOpening();
    void WaitAndGetUp();
    void GetUp();
    void OnFightStarted();
    void OnBanditDied();
    void OnLogsPickedUp(Level::Progression::ProgressTarget& step);
    void Say(const Dialogs::DialogData* dialog, bool overTheHero);
    void ShowMission(Quorvane::Progression::MissionData* mission, bool skipPreviousMission);
    void ReleaseInput();
    void StopListening();

    engine::Ref<engine::Transform> _playerSpawnPoint;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeGetUp = 2.0f;
    // How long input stays blocked once the get-up starts. [Units: s] [Limit: >= 0]
    float _getUpAnimationLenght = 1.0f;
    engine::Ref<Quorvane::Progression::MissionData> _inspectTerritoryMission;
    engine::Ref<Quorvane::Progression::MissionData> _fightBanditMission;
    engine::Ref<Dialogs::DialogData> _wakeUpPlayerDialog;
    engine::Ref<Dialogs::DialogData> _banditDiedDialog;
    engine::Ref<Dialogs::DialogData> _buildCityDialog;
    // [Units: s] [Limit: >= 0]
    float _delayBeforeEnableLogs = 1.0f;
    engine::Ref<Level::Progression::GetItemsProgressionTarget> _takeLogsTarget;
    engine::Ref<engine::Transform> _targetWorkerMovePoint;
    engine::Ref<Environment::CarryableCart> _cart;
    engine::Ref<Level::Intro::BanditCutScene> _banditCutscene;

    engine::Ref<Characters::Player> _player;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionDisplay;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    engine::Ref<Quorvane::Progression::LevelProgression> _levelProgression;
    bool _initialized = false;
    bool _inputBlocked = false;
    bool _listening = false;
    // Started while its object still sleeps (a scene's later roots during its start steps): the knocked-out wait
    // begins when it wakes.
    bool _getUpPending = false;
};

} // namespace Quorvane::Level::Cutscenes
