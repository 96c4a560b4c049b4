#pragma once

#include "engine/core/Component.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace Quorvane::WorldResources
{

// One carriable unit of a resource in the world. This is the part the trigger volumes rely on: its logic
// switch, which takes the item out of every trigger while it is held, flying or spent.
class WorldResource : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    void EnableLogic() override { _logicBecameEnabled.Invoke(*this); }
    void DisableLogic() override { _logicBecameDisabled.Invoke(*this); }
    void Initialize() override {}

private:
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::WorldResources
