#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Quorvane::Characters
{
class IPlayerInput;
class Joystick;
} // namespace Quorvane::Characters

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Zendric::UI
{
class Tutorial_DragToMove;
}

namespace Quorvane::Tutorial
{

// Teaches the on-screen joystick. A lesson (`Show`) puts a ghost joystick on a second, touch-transparent input
// canvas whose knob sweeps between two screen points; each real touch fades the ghost out, each release brings it
// back dimmer, until the touches asked for are made. Apart from lessons, a touch that starts in the upper part of
// the screen shows the drag-to-move hand until it ends.
//
// Screen points are fractions of the screen (x of the width, y of the height from the bottom); touches are pixels
// from the bottom-left corner.
class JoystickTutorial final : public engine::Component
{
public:
    // How long a fade of the ghost to nothing lasts. [Units: s]
    static constexpr float FADE_TIME = 0.5f;

    void Construct(UI::InputCanvas& mainInputCanvas, Characters::IPlayerInput& playerInput);
    // Makes the ghost's canvas and the drag hand, both hidden, and listens to the real joystick. A missing
    // template or a sweep time of 0 or less is a configuration error naming the field.
    void Initialize();

    // Starts a lesson of `activationsCount` touches. Fewer than 1 is no lesson: nothing changes. While the real
    // joystick is held the ghost waits for its release, which counts as the first touch.
    void Show(int activationsCount);
    // Ends a lesson at once; the ghost fades out.
    void HideCompletely();

    // A lesson is running.
    bool IsShown() const { return _showTutorialJoystick; }
    // Touches still to make in the lesson.
    int ActivationsLeft() const;
    bool CanShowDragTutorial() const { return _canShowDragTutorial; }
    void SetCanShowDragTutorial(bool value) { _canShowDragTutorial = value; }
    // 1 with no touch made, falling to 0 with the last. [Limit: 0..1]
    float CurrentOpacity() const;

    // The ghost's canvas and the drag hand; null before Initialize.
    UI::InputCanvas* TutorialInputCanvas() const { return _tutorialInputCanvas.Get(); }
    Zendric::UI::Tutorial_DragToMove* DragTutorial() const { return _dragTutorial.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The ghost's sweep; on only while a lesson shows the ghost untouched.
    void Update() override;
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    Characters::Joystick& Ghost() const;
    static engine::Vector2 ToPixels(engine::Vector2 screenFraction);
    void ShowGhost(float opacity);
    void StartFade();
    void StopFade();
    engine::Routine Fade();
    void OnClickStarted(Characters::Joystick& joystick, engine::Vector2 pixelPosition);
    void OnClickEnded(Characters::Joystick& joystick, engine::Vector2 pixelPosition);

    engine::Ref<UI::InputCanvas> _prefab;
    engine::Vector2 _viewportJoystickOriginPosition{0.5f, 0.33f};
    engine::Vector2 _targetClickPosition{0.7f, 0.53f};
    // One sweep from the origin to the target. [Limit: > 0] [Units: s]
    float _animationTime = 1.0f;
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Touches at or above this fraction of the screen height show the drag hand. [Limit: 0..1]
    float _normalizedScreenHeightToShowTutorial = 0.4f;
    engine::Ref<Zendric::UI::Tutorial_DragToMove> _dragTutorialPrefab;

    engine::Ref<UI::InputCanvas> _mainInputCanvas;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    engine::Ref<UI::InputCanvas> _tutorialInputCanvas;
    engine::Ref<Zendric::UI::Tutorial_DragToMove> _dragTutorial;
    engine::Ref<Characters::Joystick> _subscribedJoystick;
    engine::RoutineHandle _fadeCoroutine;
    int _touchCountsToComplete = 3;
    int _currentTouchesCount = 0;
    // The sweep's clock; never reset, so a ghost shown again goes on where it was.
    float _passedTime = 0.0f;
    bool _showDragTutorial = false;
    bool _showTutorialJoystick = false;
    bool _isHolded = false;
    bool _canShowDragTutorial = true;
};

} // namespace Quorvane::Tutorial
