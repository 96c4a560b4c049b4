#include "game/level/Tutorial/JoystickTutorial.h"

#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/ui/Input/Contracts/InputCanvas.h"

namespace Quorvane::Tutorial
{

void JoystickTutorial::Construct(UI::InputCanvas& mainInputCanvas, Characters::IPlayerInput& playerInput)
{
    _mainInputCanvas = engine::Ref<UI::InputCanvas>(mainInputCanvas);
    _playerInput = engine::Ref<Characters::IPlayerInput>(playerInput);
}

} // namespace Quorvane::Tutorial
