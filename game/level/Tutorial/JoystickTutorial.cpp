/*
 * Runs the joystick lesson and the drag-to-move hand from the press and release events of the real
 * joystick. Construct must come before Initialize, which builds the ghost and subscribes. Show
 * opens a lesson; a press then starts a fade and stops the sweep, and a release counts the touch
 * and either shows the ghost again or ends the lesson. The touch count also sets the ghost's
 * opacity, so progress and dimming cannot drift apart. Update runs the sweep, while the fade is a
 * routine of its own and does not need Update.
 */
#include "game/level/Tutorial/JoystickTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/tools/Template/Contracts/Tutorial_DragToMove.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

#include <algorithm>
#include <string>

namespace Quorvane::Tutorial
{

void JoystickTutorial::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_prefab", _prefab);
    visitor("_viewportJoystickOriginPosition", _viewportJoystickOriginPosition);
    visitor("_targetClickPosition", _targetClickPosition);
    visitor("_animationTime", _animationTime);
    visitor("_animationCurve", _animationCurve);
    visitor("_normalizedScreenHeightToShowTutorial", _normalizedScreenHeightToShowTutorial);
    visitor("_dragTutorialPrefab", _dragTutorialPrefab);
}

// Turns a failed check into a configuration error that names the field, so Initialize can list its
// preconditions one per line.
void JoystickTutorial::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "JoystickTutorial", "has no " + std::string(field));
}

void JoystickTutorial::Construct(UI::InputCanvas& mainInputCanvas, Characters::IPlayerInput& playerInput)
{
    _mainInputCanvas = engine::Ref<UI::InputCanvas>(mainInputCanvas);
    _playerInput = engine::Ref<Characters::IPlayerInput>(playerInput);
}

void JoystickTutorial::Initialize()
{
    RequireField(static_cast<bool>(_mainInputCanvas) && static_cast<bool>(_playerInput),
                 "input canvas and player input (Construct)");
    RequireField(static_cast<bool>(_prefab), "_prefab");
    RequireField(static_cast<bool>(_dragTutorialPrefab), "_dragTutorialPrefab");
    // Update divides by this time, so 0 has to be refused here.
    RequireField(_animationTime > 0.0f, "_animationTime above 0");

    SetEnabled(false);
    UI::InputCanvas& canvas = engine::Instantiate(*_prefab);
    canvas.GetGameObject().SetName(canvas.GetGameObject().Name() + " Tutorial");
    // Stored before the canvas is initialized because Ghost() reads this reference a few lines
    // below.
    _tutorialInputCanvas = engine::Ref<UI::InputCanvas>(canvas);
    Zendric::UI::Tutorial_DragToMove& drag = engine::Instantiate(*_dragTutorialPrefab, &canvas.GetTransform());
    _dragTutorial = engine::Ref<Zendric::UI::Tutorial_DragToMove>(drag);
    drag.Stop();
    canvas.Initialize();
    Ghost().SetVisible(false);
    // The ghost only shows the gesture: every touch goes through to the real joystick beneath.
    canvas.SetRaycasterActive(false);

    Characters::Joystick& joystick = _mainInputCanvas->Joystick();
    // Kept separately so that OnDestroy unsubscribes from the very joystick used here, without
    // asking the main canvas again.
    _subscribedJoystick = engine::Ref<Characters::Joystick>(joystick);
    joystick.ClickStarted().Subscribe(this, &JoystickTutorial::OnClickStarted);
    joystick.ClickEnded().Subscribe(this, &JoystickTutorial::OnClickEnded);
}

int JoystickTutorial::ActivationsLeft() const
{
    return std::max(0, _touchCountsToComplete - _currentTouchesCount);
}

// The share of touches still to make: in a lesson of 3 the ghost shows at 1, then 2/3, then 1/3,
// and reaches 0 with the last release.
float JoystickTutorial::CurrentOpacity() const
{
    if (_touchCountsToComplete < 1)
        return 0.0f;
    return 1.0f - static_cast<float>(_currentTouchesCount) / static_cast<float>(_touchCountsToComplete);
}

Characters::Joystick& JoystickTutorial::Ghost() const
{
    return _tutorialInputCanvas->Joystick();
}

// Reads the screen size on each call, so a resize takes effect with the next point. On a 1000 by
// 2000 screen, {0.5, 0.33} becomes {500, 660}.
engine::Vector2 JoystickTutorial::ToPixels(engine::Vector2 screenFraction)
{
    return {screenFraction.x * static_cast<float>(engine::Screen::Width()),
            screenFraction.y * static_cast<float>(engine::Screen::Height())};
}

void JoystickTutorial::Show(int activationsCount)
{
    // A lesson of no touches would divide by zero in the ghost's opacity; designers set 0 to have none.
    if (activationsCount < 1)
        return;
    _showTutorialJoystick = true;
    _touchCountsToComplete = activationsCount;
    _currentTouchesCount = 0;
    // While the real joystick is held, or before Initialize has made a ghost, the lesson is only
    // recorded. Show(1) during a hold is therefore completed by that release, without the ghost
    // being shown.
    if (_isHolded || !_tutorialInputCanvas)
        return;
    ShowGhost(CurrentOpacity());
}

void JoystickTutorial::ShowGhost(float opacity)
{
    Characters::Joystick& ghost = Ghost();
    ghost.SetVisible(true);
    ghost.SetOpacity(opacity);
    // Presses the ghost at the origin point first; the holds sent by Update then move on from that
    // press.
    ghost.OnClickStarted(ToPixels(_viewportJoystickOriginPosition));
    SetEnabled(true);
}

void JoystickTutorial::HideCompletely()
{
    StopFade();
    StartFade();
    _showTutorialJoystick = false;
    SetEnabled(false);
}

void JoystickTutorial::Update()
{
    if (!_showTutorialJoystick)
        return;
    _passedTime += engine::Time::DeltaTime();
    // PingPong runs forth and back: with a time of 1 s, 0.25 s gives 0.25 and 1.75 s gives 0.25
    // again on the way back. A curve value of 0.5 puts the default points at {0.6, 0.43}.
    const float sweep = engine::Mathf::PingPong(_passedTime / _animationTime, 1.0f);
    const float shaped = std::clamp(_animationCurve.Evaluate(sweep), 0.0f, 1.0f);
    const engine::Vector2 point =
        _viewportJoystickOriginPosition + (_targetClickPosition - _viewportJoystickOriginPosition) * shaped;
    Ghost().OnClickHold(ToPixels(point));
}

void JoystickTutorial::OnClickStarted(Characters::Joystick&, engine::Vector2 pixelPosition)
{
    if (!_showTutorialJoystick)
    {
        const float height = static_cast<float>(engine::Screen::Height());
        // The drag hand is considered only outside a lesson. The height test stands before the
        // division; on a screen 2000 high a touch at y 1200 gives 0.6 and passes the default 0.4,
        // one at 500 gives 0.25 and does not.
        if (_canShowDragTutorial && _playerInput && _playerInput->JoystickIsVisible() && height > 0.0f &&
            pixelPosition.y / height >= _normalizedScreenHeightToShowTutorial)
        {
            _dragTutorial->Play();
            _showDragTutorial = true;
        }
        _isHolded = true;
        return;
    }
    _isHolded = true;
    StartFade();
    if (_currentTouchesCount >= _touchCountsToComplete)
        _showTutorialJoystick = false;
    SetEnabled(false);
}

void JoystickTutorial::OnClickEnded(Characters::Joystick&, engine::Vector2)
{
    // Comes before the lesson check because Show may have started a lesson during the same hold,
    // and the drag hand must still go.
    if (_showDragTutorial)
    {
        _dragTutorial->Stop();
        _showDragTutorial = false;
    }
    _isHolded = false;
    if (!_showTutorialJoystick)
        return;
    ++_currentTouchesCount;
    // Without this the fade begun by the press would go on dimming the ghost and then hide it
    // after ShowGhost has brought it back.
    StopFade();
    if (_currentTouchesCount < _touchCountsToComplete)
    {
        ShowGhost(CurrentOpacity());
        return;
    }
    _showTutorialJoystick = false;
    StartFade();
}

void JoystickTutorial::StartFade()
{
    if (!_tutorialInputCanvas)
        return;
    // One fade at a time: a new one takes over from where the ghost stands.
    StopFade();
    _fadeCoroutine = StartRoutine(Fade());
}

void JoystickTutorial::StopFade()
{
    if (_fadeCoroutine)
        StopRoutine(_fadeCoroutine);
    _fadeCoroutine = {};
}

engine::Routine JoystickTutorial::Fade()
{
    // Read once, so a touch counted during the fade does not make the opacity jump. From 2/3, half
    // of FADE_TIME leaves 1/3.
    const float start = CurrentOpacity();
    float elapsed = 0.0f;
    while (elapsed < FADE_TIME)
    {
        elapsed += engine::Time::DeltaTime();
        Ghost().SetOpacity(start * (1.0f - std::min(elapsed / FADE_TIME, 1.0f)));
        co_await engine::NextFrame{};
    }
    Ghost().SetVisible(false);
    // Forgets the finished routine, so that a later StopFade has nothing to stop.
    _fadeCoroutine = {};
}

void JoystickTutorial::OnDestroy()
{
    if (Characters::Joystick* joystick = _subscribedJoystick.Get())
    {
        joystick->ClickStarted().Unsubscribe(this, &JoystickTutorial::OnClickStarted);
        joystick->ClickEnded().Unsubscribe(this, &JoystickTutorial::OnClickEnded);
    }
}

} // namespace Quorvane::Tutorial
