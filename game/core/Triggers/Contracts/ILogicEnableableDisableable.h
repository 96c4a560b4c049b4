#pragma once

#include "engine/core/Object.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/core/Pools/Contracts/IInitializable.h"

namespace Quorvane::Triggers
{

// Raised by an object whose logic was switched, with the object itself.
using LogicSwitchEvent = Helpers::NonAllocEvent<engine::Object&>;

// An object whose logic can be switched on and off: characters and their parts, resource items, pick-ups,
// interaction zones, doors and the trigger volumes. A trigger volume drops an entered object as soon as its logic
// is switched off, so switching off is also how an object leaves every trigger it is in.
//
// Listeners add and remove handlers; only the object raises the events.
class ILogicEnableableDisableable : public Quorvane::Pool::IInitializable
{
public:
    virtual LogicSwitchEvent& LogicBecameEnabled() = 0;
    virtual LogicSwitchEvent& LogicBecameDisabled() = 0;
    virtual void EnableLogic() = 0;
    virtual void DisableLogic() = 0;
};

} // namespace Quorvane::Triggers
