/*
 * Counts every text pop-up request whatever its arguments, so empty messages count too.
 */
#include "game/ui/WorldWidgets/WorldPopUpCreator.h"

namespace Quorvane::UI
{

void WorldPopUpCreator::ShowTextPopUp(const engine::Vector3&, std::string_view, const engine::Color&, float)
{
    ++_shownTextPopUps;
}

} // namespace Quorvane::UI
