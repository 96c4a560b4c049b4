#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::CameraStuff
{
class ICameraTargetHighlighter;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane
{

// The choice of the hatched dragon's look. It stands so far as the main city's step uses it: it keeps what it is
// handed and notes whether it has started; the choice and its opener come with the dragon.
class DragonVisualSelection final : public engine::Component
{
public:
    void Construct(CameraStuff::ICameraTargetHighlighter& cameraTargetHighlighter, Characters::Player& player,
                   UI::MainCanvas& mainCanvas, Dragon::GlobalPlayerDragon& globalPlayerDragon);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<CameraStuff::ICameraTargetHighlighter> _targetHighlighter;
    engine::Ref<Characters::Player> _player;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    bool _initialized = false;
};

} // namespace Quorvane
