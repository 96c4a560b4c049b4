#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <string_view>

namespace Quorvane::UI
{

// Shows floating texts in the world, such as damage numbers.
class IWorldPopUpCreator : public ILevelService
{
public:
    // A text at a world position in a colour, for `showTime` seconds. The creator copies the text before it
    // returns, so a caller may pass a reused buffer. [Units: s for showTime]
    virtual void ShowTextPopUp(const engine::Vector3& worldPosition, std::string_view message,
                               const engine::Color& color, float showTime) = 0;
};

} // namespace Quorvane::UI
