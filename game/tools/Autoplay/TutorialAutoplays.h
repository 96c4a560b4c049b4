#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over the tutorial sandbox (start it with --scene TutorialSandbox and a fresh data folder):
// - "tutorial-road": the joystick lesson's two drags, the tile's zone paid with the Wood of the woodcutter's
//   pile, the arrows followed along the chain (woodcutter, its pile, the bakery, its pile, the opener's zone) up
//   to the bench's order.
class TutorialAutoplays
{
public:
    static constexpr const char* SceneName = "TutorialSandbox";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
