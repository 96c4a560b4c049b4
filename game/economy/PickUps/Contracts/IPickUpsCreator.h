#pragma once

#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/economy/PickUps/Contracts/PickUpType.h"

namespace Quorvane::Environment::PickUps
{

class PickUp;

// The scene's pick-ups, pooled by type.
class IPickUpsCreator : public ILevelService
{
public:
    // A lying item of that type at the pose, its logic on; the caller usually tosses it. Null, after an error
    // naming the type, when the scene has no template of that type.
    virtual PickUp* CreatePickUp(PickUpType pickUpType, const engine::Vector3& position,
                                 const engine::Quaternion& rotation) = 0;
};

} // namespace Quorvane::Environment::PickUps
