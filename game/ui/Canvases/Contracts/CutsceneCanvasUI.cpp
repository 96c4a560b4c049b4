/*
 * Drives a list of border displayers and an optional fade displayer as one overlay. Initialize
 * must come first: it checks the list, prepares the displayers and leaves them hidden. After that
 * the border and fade calls are independent, each passing straight to the displayers, and no shown
 * state is kept here.
 */
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::UI::Cutscnes
{

void CutsceneCanvasUI::Initialize()
{
    // The whole list is checked before any displayer is touched: with three entries and the last
    // one empty, the error names index 2 and the first two are still uninitialised.
    for (std::size_t i = 0; i < _borderDisplayers.size(); ++i)
        if (!_borderDisplayers[i])
            Helpers::ThrowMisconfigured(*this, "CutsceneCanvasUI",
                                        "has no displayer in _borderDisplayers at index " + std::to_string(i));
    for (const auto& border : _borderDisplayers)
        border->Initialize();
    if (_screenFade)
        _screenFade->Initialize();
    // Hiding comes after every Initialize call, so no displayer is asked to hide before it is set
    // up.
    HideBordersImmediate();
    if (_screenFade)
        _screenFade->HideImmediate();
}

void CutsceneCanvasUI::ShowBorders()
{
    for (const auto& border : _borderDisplayers)
        if (border)
            border->Show();
}

void CutsceneCanvasUI::HideBorders()
{
    for (const auto& border : _borderDisplayers)
        if (border)
            border->Hide();
}

void CutsceneCanvasUI::ShowBordersImmediate()
{
    for (const auto& border : _borderDisplayers)
        if (border)
            border->ShowImmediate();
}

void CutsceneCanvasUI::HideBordersImmediate()
{
    for (const auto& border : _borderDisplayers)
        if (border)
            border->HideImmediate();
}

void CutsceneCanvasUI::FadeToDark()
{
    if (_screenFade)
        _screenFade->Show();
}

void CutsceneCanvasUI::RemoveFade()
{
    if (_screenFade)
        _screenFade->Hide();
}

void CutsceneCanvasUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_borderDisplayers", _borderDisplayers);
    visitor("_screenFade", _screenFade);
}

} // namespace Quorvane::UI::Cutscnes
