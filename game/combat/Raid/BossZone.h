/*
 * Declares the arena component, whose lists hold what changes when the squad is in; empty entries
 * in them are skipped.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Doors/Contracts/Door.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Triggers
{
class WholeSquadTrigger;
}

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Environment::Raid
{

// The boss arena: once the whole squad is inside, its doors switch and its objects swap.
class BossZone final : public engine::Component
{
public:
    void Construct(Combat::CombatSquad& squad);
    void Initialize();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnAllSquadEntered(Combat::CombatSquad& squad);

    // Required: Construct and Initialize both throw without it.
    engine::Ref<Triggers::WholeSquadTrigger> _squadTrigger;
    // Shared by all of _doorsToOpen; closing takes no direction.
    Doors::Door::OpenDirection _openDirection = Doors::Door::OpenDirection::Normal;
    std::vector<engine::Ref<Doors::Door>> _doorsToOpen;
    std::vector<engine::Ref<Doors::Door>> _doorsToClose;
    // Inactive from Initialize until the squad is in; _objectsToDisable goes the other way.
    std::vector<engine::Ref<engine::GameObject>> _objectsToActivate;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;

    // Also tells OnDestroy whether there is a subscription to remove.
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
