/*
 * Recounts the child graphics from scratch on each pass, so the stored count is replaced while the
 * pass counter only grows.
 */
#include "game/ui/WorldWidgets/Contracts/WorldSpaceCanvasOverlayUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Quorvane::UI::World
{

void WorldSpaceCanvasOverlayUI::ApplyToChildGraphics()
{
    std::vector<engine::Graphic*> graphics;
    GetGameObject().GetComponentsInChildren(graphics, true);
    _graphicsCount = static_cast<int>(graphics.size());
    ++_appliedCount;
}

} // namespace Quorvane::UI::World
