#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <string_view>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI
{

// Shows floating texts in the world, such as damage numbers, and resource pop-ups, such as a building's income.
class IWorldPopUpCreator : public ILevelService
{
public:
    // A text at a world position in a colour, for `showTime` seconds. The creator copies the text before it
    // returns, so a caller may pass a reused buffer. [Units: s for showTime]
    virtual void ShowTextPopUp(const engine::Vector3& worldPosition, std::string_view message,
                               const engine::Color& color, float showTime) = 0;
    // A resource's icon with the amount at a world position, for `animationTime` seconds. [Units: s]
    virtual void ShowResourcePopUp(const engine::Vector3& worldPosition,
                                   WorldResources::WorldResourceType& resourceType, int amount,
                                   float animationTime) = 0;
};

} // namespace Quorvane::UI
