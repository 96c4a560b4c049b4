#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"

#include <vector>

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Characters
{

class CharacterDirectionMovement;
class Joystick;

// The scene's player input: every frame it turns the joystick's direction (or the keyboard axes while the
// joystick is idle) into a ground direction relative to the main camera's yaw and sends it to the hero's
// direction movement. The joystick is shown while the movement's logic is on and hidden while it is off.
//
// With the upper-input block on (a remote switch), a touch that starts at or above `_maxAviableNormalizedPositionY`
// of the screen height steers nothing and hides the joystick until a touch starts below it.
class PlayerJoystickInput final : public engine::Component, public IPlayerInput
{
public:
    PlayerJoystickInput();

    // Wiring, once, before Initialize. The movement is steered only when it is a direction movement.
    void Construct(CameraStuff::IMainCameraProvider& mainCameraProvider, UI::InputCanvas& inputCanvas, Player& player,
                   bool blockUpperInput);
    // After the characters are initialised: follows the movement's logic switch and the joystick's presses.
    void Initialize();

    bool InputIsEnabled() const override;
    Player* MainPlayer() const override { return _player.Get(); }
    UI::InputCanvas* InputCanvas() const override { return _inputCanvas.Get(); }
    bool JoystickIsVisible() const override { return _joystickIsVisible; }
    VisibleChangedEvent& JoystickVisibleChanged() override { return _joystickVisibleChanged; }
    void AddInputBlocker(IInputBlockerSource& source) override;
    void RemoveInputBlocker(IInputBlockerSource& source) override;
    void SetJoystickVisible(bool visible) override;

    // Whether the current touch may steer (false after one started in the blocked upper part).
    bool ValidInput() const { return _validInput; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnMovementLogicEnabled(engine::Object& sender);
    void OnMovementLogicDisabled(engine::Object& sender);
    void OnClickStarted(Joystick& joystick, engine::Vector2 pixelPosition);
    void Unsubscribe();

    // Touches starting below this fraction of the screen height count while the upper input is blocked.
    // [Limit: 0..1]
    float _maxAviableNormalizedPositionY = 0.4f;
    bool _blockUpperInput = false;
    bool _validInput = true;
    engine::Ref<Player> _player;
    engine::Ref<CharacterDirectionMovement> _movementTarget;
    engine::Ref<UI::InputCanvas> _inputCanvas;
    engine::Ref<Joystick> _joystick;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    bool _joystickIsVisible = true;
    std::vector<engine::Ref<IInputBlockerSource>> _inputBlockers;
    VisibleChangedEvent _joystickVisibleChanged;
    bool _initialized = false;
};

} // namespace Quorvane::Characters
