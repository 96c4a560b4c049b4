#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class IPlayerInput;
}

namespace Quorvane::UI
{
class InputCanvas;
}

namespace Quorvane::Tutorial
{

// The drag-to-move hint over the joystick. So far it only remembers whether it is shown and for how many touches.
class JoystickTutorial final : public engine::Component
{
public:
    void Construct(UI::InputCanvas& mainInputCanvas, Characters::IPlayerInput& playerInput);
    void Initialize() {}

    // Shown until `activationsCount` touches have been made.
    void Show(int activationsCount)
    {
        _isShown = true;
        _activationsLeft = activationsCount;
    }
    void HideCompletely() { _isShown = false; }
    bool IsShown() const { return _isShown; }
    int ActivationsLeft() const { return _activationsLeft; }
    bool CanShowDragTutorial() const { return _canShowDragTutorial; }
    void SetCanShowDragTutorial(bool value) { _canShowDragTutorial = value; }

private:
    engine::Ref<UI::InputCanvas> _mainInputCanvas;
    engine::Ref<Characters::IPlayerInput> _playerInput;
    bool _isShown = false;
    int _activationsLeft = 0;
    bool _canShowDragTutorial = false;
};

} // namespace Quorvane::Tutorial
