#pragma once

namespace Quorvane::Tools::Autoplay
{

class AutoplayRegistry;

// The autoplays over the tutorial sandbox (start it with --scene TutorialSandbox and a fresh data folder):
// - "tutorial-road": the joystick lesson's two drags (to the start pile, then to the tile's zone, paid with its
//   Wood), the arrows followed along the chain (the woodcutter, its pile, the bakery, its pile, the market's zone),
//   the market's second card previewed and applied under the variant tutorial's hand, Wood cut again for the bench's
//   zone, and the bench's order.
// - "tutorial-select": "tutorial-road" up to the market's cards, where the variant tutorial's hand shows over the
//   second card under "TAP TO PREVIEW".
// And over the main city, after "main-city-road" over the same data folder:
// - "map-tutorial-road": "map-raid-road"'s steps up to the skip, with the raid tutorials' hand checked at each:
//   on the Forest, on raid_camp's enter button, on the hero's button with start locked, on start; then on the
//   running raid's icon and on the skip, which needs no ad; both raid tutorials' flags saved.
class TutorialAutoplays
{
public:
    static constexpr const char* SceneName = "TutorialSandbox";
    static constexpr const char* MapTutorialRoadName = "map-tutorial-road";
    // The step of "tutorial-select" that ends it.
    static constexpr const char* FirstCardHandStep = "the-variant-hand-over-card-2";

    static void AddTo(AutoplayRegistry& registry);
};

} // namespace Quorvane::Tools::Autoplay
