/*
 * Asks the referenced egg for one upgrade per invocation, with the reference required at setup.
 */
#include "game/level/Progression/Actions/UpgradeEggProgressionAction.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Dragon/DragonEgg.h"

namespace Quorvane::Level::Progression::Actions
{

void UpgradeEggProgressionAction::Initialize()
{
    if (!_dragonEgg)
        Helpers::ThrowMisconfigured(*this, "UpgradeEggProgressionAction", "has no _dragonEgg");
}

void UpgradeEggProgressionAction::InvokeAction()
{
    // No earlier call is remembered, so invoking the action twice asks for two upgrades. Without
    // an egg the call does nothing.
    if (Environment::MainCity::DragonEgg* egg = _dragonEgg.Get())
        egg->UpgradeEgg();
}

void UpgradeEggProgressionAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_dragonEgg", _dragonEgg);
}

} // namespace Quorvane::Level::Progression::Actions
