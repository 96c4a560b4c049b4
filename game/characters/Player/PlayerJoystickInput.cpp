/*
 * Feeds the hero's movement with a direction from the joystick or the keyboard. Construct stores
 * the collaborators and Initialize subscribes to them, in that order. Each press decides through
 * `_validInput` whether steering is allowed, and Update checks this and the blockers before it
 * sends a direction. The movement's logic events drive the joystick's stored visibility, while a
 * press changes just its images.
 */
#include "game/characters/Player/PlayerJoystickInput.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <algorithm>

namespace Quorvane::Characters
{

namespace
{
// A joystick direction shorter than this is the joystick at rest.
constexpr float RestSqrLength = 0.0000000001f;
// Room for the blockers a scene registers at once, so that registering allocates nothing.
constexpr std::size_t ExpectedBlockers = 8;
} // namespace

PlayerJoystickInput::PlayerJoystickInput()
{
    _inputBlockers.reserve(ExpectedBlockers);
}

void PlayerJoystickInput::Construct(CameraStuff::IMainCameraProvider& mainCameraProvider, UI::InputCanvas& inputCanvas,
                                    Player& player, bool blockUpperInput)
{
    _mainCameraProvider = mainCameraProvider;
    _inputCanvas = inputCanvas;
    _joystick = inputCanvas.Joystick();
    _player = player;
    // Another kind of movement gives null here; Initialize then skips the movement's events and
    // Update returns early.
    _movementTarget = dynamic_cast<CharacterDirectionMovement*>(player.Movement());
    _blockUpperInput = blockUpperInput;
}

void PlayerJoystickInput::Initialize()
{
    if (_initialized)
        return;
    // Keeps a second call from subscribing twice, and tells OnDestroy that there is something to
    // unsubscribe.
    _initialized = true;
    if (CharacterDirectionMovement* movement = _movementTarget.Get())
    {
        movement->LogicBecameEnabled().Add<&PlayerJoystickInput::OnMovementLogicEnabled>(*this);
        movement->LogicBecameDisabled().Add<&PlayerJoystickInput::OnMovementLogicDisabled>(*this);
    }
    if (Joystick* joystick = _joystick.Get())
        joystick->ClickStarted().Subscribe(this, &PlayerJoystickInput::OnClickStarted);
}

bool PlayerJoystickInput::InputIsEnabled() const
{
    // A destroyed blocker reads empty and blocks no more.
    return std::none_of(_inputBlockers.begin(), _inputBlockers.end(),
                        [](const engine::Ref<IInputBlockerSource>& blocker) { return static_cast<bool>(blocker); });
}

void PlayerJoystickInput::AddInputBlocker(IInputBlockerSource& source)
{
    // Blockers are not counted: a source added twice is held once, so a single RemoveInputBlocker
    // lifts it.
    for (const engine::Ref<IInputBlockerSource>& blocker : _inputBlockers)
        if (blocker.Get() == &source)
            return;
    // Dropping destroyed blockers here keeps the list from growing over a long scene.
    std::erase_if(_inputBlockers, [](const engine::Ref<IInputBlockerSource>& blocker) { return !blocker; });
    _inputBlockers.emplace_back(source);
}

void PlayerJoystickInput::RemoveInputBlocker(IInputBlockerSource& source)
{
    // Removing a source that was not added changes nothing for the others.
    std::erase_if(_inputBlockers, [&source](const engine::Ref<IInputBlockerSource>& blocker)
                  { return !blocker || blocker.Get() == &source; });
}

void PlayerJoystickInput::SetJoystickVisible(bool visible)
{
    // The state is stored and the event raised even without a joystick, and also when the value
    // stays the same.
    _joystickIsVisible = visible;
    if (Joystick* joystick = _joystick.Get())
        joystick->SetVisible(visible);
    _joystickVisibleChanged.Raise(visible);
}

void PlayerJoystickInput::Update()
{
    CharacterDirectionMovement* movement = _movementTarget.Get();
    // `_validInput` holds back the keyboard as well as the joystick, since both are read below
    // this point.
    if (!movement || !_validInput || !InputIsEnabled())
        return;
    engine::Vector2 input = _joystick ? _joystick->Direction() : engine::Vec2::Zero;
    // Compares squared lengths, which saves a square root: the limit corresponds to a length of
    // 0.00001.
    if (engine::Vec::SqrMagnitude(input) < RestSqrLength)
    {
        input = engine::Vector2{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
        // Two keys together give (1, 1), about 1.41 long, which is cut to 1 so that diagonals are
        // no stronger than straight moves. Shorter inputs keep their length.
        if (engine::Vec::SqrMagnitude(input) > 1.0f)
            input = engine::Vec::Normalized(input);
    }
    // Taking the yaw alone keeps the direction level however far the camera looks down. At a yaw
    // of 90 degrees, input (0, 1) turns from (0, 0, 1) into (1, 0, 0).
    const float yaw = _mainCameraProvider ? _mainCameraProvider->EulerAngles().y : 0.0f;
    const engine::Vector3 groundDirection =
        engine::Quat::AngleAxis(yaw, engine::Vec3::Up) * engine::Vector3{input.x, 0.0f, input.y};
    movement->SetMoveDirection(groundDirection);
}

void PlayerJoystickInput::OnMovementLogicEnabled(engine::Object&)
{
    SetJoystickVisible(true);
}

void PlayerJoystickInput::OnMovementLogicDisabled(engine::Object&)
{
    SetJoystickVisible(false);
}

void PlayerJoystickInput::OnClickStarted(Joystick& joystick, engine::Vector2 pixelPosition)
{
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    // On a screen 1000 pixels high with the limit at 0.4, a press at 399 steers and one at 400
    // does not. The result holds until the next press, wherever the finger is dragged.
    _validInput = !_blockUpperInput || pixelPosition.y / screenHeight < _maxAviableNormalizedPositionY;
    // Only the images: the stored visibility and its event follow the movement's logic alone.
    CharacterDirectionMovement* movement = _movementTarget.Get();
    // Without these checks a press could bring back the images of a joystick hidden because the
    // movement's logic is off.
    if (InputIsEnabled() && movement && movement->Enabled())
        joystick.SetVisible(_validInput);
}

void PlayerJoystickInput::Unsubscribe()
{
    // Mirrors Initialize; a movement or joystick that no longer exists is skipped.
    if (CharacterDirectionMovement* movement = _movementTarget.Get())
    {
        movement->LogicBecameEnabled().Remove<&PlayerJoystickInput::OnMovementLogicEnabled>(*this);
        movement->LogicBecameDisabled().Remove<&PlayerJoystickInput::OnMovementLogicDisabled>(*this);
    }
    if (Joystick* joystick = _joystick.Get())
        joystick->ClickStarted().Unsubscribe(this, &PlayerJoystickInput::OnClickStarted);
}

void PlayerJoystickInput::OnDestroy()
{
    if (_initialized)
        Unsubscribe();
    // Drops the remaining listeners whether or not Initialize ever ran.
    _joystickVisibleChanged.Clear();
}

void PlayerJoystickInput::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_maxAviableNormalizedPositionY", _maxAviableNormalizedPositionY);
}

} // namespace Quorvane::Characters
