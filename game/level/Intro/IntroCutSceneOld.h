#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/level/Intro/IntroGuyCutScene.h"
#include "game/level/Intro/MoveWithCartToTargetState.h"
#include "game/level/Intro/OpeningLogs.h"
#include "game/level/Intro/WaitTimeState.h"

#include <vector>

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class ICharactersCreator;
class IPlayerInput;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Environment
{
class CarryableCart;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowsToLevelProgression;
}

namespace Quorvane::Level::Progression
{
class GetItemsProgressionTarget;
class ProgressTarget;
} // namespace Quorvane::Level::Progression

namespace Quorvane::UI::Missions
{
class MissionDisplayUI;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Intro
{

// The older form of the main city's opening, kept for test scenes: the hero, input blocked, pushes a cart with the
// logs from one point to another while a villager walks by, waits, and lets go of the cart; then the logs can be
// taken, and taking them saves "intro_finished" as the newer form does. Its states run one after the other.
class IntroCutSceneOld final : public engine::Component, public Characters::IInputBlockerSource
{
public:
    static constexpr const char* INTRO_FINISHED_KEY = OpeningLogs::INTRO_FINISHED_KEY;

    void Construct(Characters::Player& player, Characters::IPlayerInput& playerInput,
                   CameraStuff::ICameraController& cameraController, UI::Missions::MissionDisplayUI& missionDisplay,
                   Core::SaveLoad::ISaveLoadSystem& saveLoadSystem,
                   UI::SpeechBubbles::ISpeechBubbleCreator& speechBubbleCreator,
                   Characters::ICharactersCreator& charactersCreator,
                   Environment::PointingArrows::ArrowsToLevelProgression& arrowsToLevelProgression);
    // With the opening finished this object goes off; else the opening starts. One without logs step, cart
    // template or villager is a configuration error: the run stops.
    void Initialize();

    bool IntroFinished() const;
    bool BlocksInput() const { return _inputBlocked; }
    int CurrentStateIndex() const { return _currentStateIndex; }
    Environment::CarryableCart* Cart() const { return _cart.Get(); }
    const IntroGuyCutScene& GuyCutScene() const { return _guyCutScene; }

    engine::Event<> LogsPickedUp;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void EnterState(int index);
    void OnStateCompleted(CutSceneStateBase& state);
    void CompleteCutScene();
    void OnLogsPickedUp(Level::Progression::ProgressTarget& step);
    void ReleaseInput();

    engine::Ref<Level::Progression::GetItemsProgressionTarget> _takeLogsTarget;
    engine::Ref<Environment::CarryableCart> _cartPrefab;
    IntroGuyCutScene _guyCutScene;
    MoveWithCartToTargetState _carryCartState;
    WaitTimeState _waitBeforeDropCartState;

    engine::Ref<Characters::Player> _player;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    engine::Ref<UI::Missions::MissionDisplayUI> _missionDisplay;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowLevelProgressionVisualization;
    std::vector<CutSceneStateBase*> _allStates;
    engine::Ref<Environment::CarryableCart> _cart;
    int _currentStateIndex = -1;
    CutSceneStateBase* _currentState = nullptr;
    bool _initialized = false;
    bool _inputBlocked = false;
    bool _listeningToLogs = false;
};

} // namespace Quorvane::Level::Intro
