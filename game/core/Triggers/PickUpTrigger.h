#pragma once

#include "game/core/Triggers/StoredTriggerT.h"
#include "game/economy/PickUps/Contracts/PickUp.h"

namespace Quorvane::Triggers
{

// A trigger volume that counts pick-ups: the sensor of a character's pick-up absorber.
class PickUpTrigger final : public StoredTriggerT<Environment::PickUps::PickUp>
{
};

} // namespace Quorvane::Triggers
