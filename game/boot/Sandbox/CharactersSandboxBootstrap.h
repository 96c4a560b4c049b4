#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace engine
{
class Transform;
}

namespace Quorvane::CameraStuff
{
class DefaultMainCameraProvider;
}

namespace Quorvane::Combat
{
class CombatTeam;
}

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Quorvane::Characters
{
class Character;
class DefaultCharactersCreator;
class HandInstrument;
class LevelCharacters;
class Player;
class PlayerJoystickInput;
} // namespace Quorvane::Characters

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Boot
{

class SandboxHitter;

// The characters sandbox's start: the steps of a gameplay scene's start that the sandbox has (the input canvas made
// from its template; the creator, the scene's character registry and the player input constructed; then the
// input canvas, the main camera, the registry and the player input initialised, in that order; the hero's sprint
// switched on or off), then its show: a worker created from the template with another look, a team and a start
// health of its own, handed to the hitter, and the axe put into the placed worker's right hand. The sandbox has
// no inventory, world jobs, rest points, weather or remote switches: the creator and the registry go without
// them, and the upper part of the screen steers like the rest.
class CharactersSandboxBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    Characters::Character* CreatedWorker() const { return _createdWorker.Get(); }
    // The input canvas made at the start; null before it.
    UI::InputCanvas* InputCanvas() const { return _inputCanvas.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Characters::PlayerJoystickInput> _joystickInput;
    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<UI::InputCanvas> _inputCanvasTemplate;
    bool _playerSprintIsEnabled = true;
    engine::Ref<Characters::Character> _workerTemplate;
    engine::Ref<engine::Transform> _createdWorkerPoint;
    engine::Ref<Characters::Visual::CharacterData> _createdWorkerVisual;
    engine::Ref<Combat::CombatTeam> _createdWorkerTeam;
    int _createdWorkerStartHealth = 120; // [Limit: > 0]
    engine::Ref<Characters::Character> _placedWorker;
    engine::Ref<Characters::HandInstrument> _axe;
    engine::Ref<SandboxHitter> _hitter;

    engine::Ref<UI::InputCanvas> _inputCanvas;
    engine::Ref<Characters::Character> _createdWorker;
};

} // namespace Quorvane::Boot
