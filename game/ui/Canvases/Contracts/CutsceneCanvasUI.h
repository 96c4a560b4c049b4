#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI::Cutscnes
{

// The main canvas's cut-scene overlay: the letterbox bars, each shown and hidden by its own displayer, and an
// optional full-screen dark fade. The cut-scene player slides the bars in as a cut-scene starts and out as it ends.
class CutsceneCanvasUI final : public engine::Component
{
public:
    // Initialises every bar and the fade, then hides all of them at once. A bar entry left empty is a content
    // error; the fade may be absent.
    void Initialize();

    // Animated, every bar in list order.
    void ShowBorders();
    void HideBorders();
    // At once, every bar in list order.
    void ShowBordersImmediate();
    void HideBordersImmediate();
    // Animated; nothing without a fade.
    void FadeToDark();
    void RemoveFade();

    const std::vector<engine::Ref<Displayer::BaseDisplayer>>& BorderDisplayers() const { return _borderDisplayers; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<Displayer::BaseDisplayer>> _borderDisplayers;
    engine::Ref<Displayer::BaseDisplayer> _screenFade;
};

} // namespace Quorvane::UI::Cutscnes
