#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Combat::PlayerSquad
{
class SquadChillUpgradeZoneCreator;
}

namespace Quorvane::Boot
{

class CombatSceneBootstrap;
class DefaultSceneBootstrap;

// Starts the squad's rest and upgrade zone of a scene other than the main city, after the default and combat
// steps: the zone gets the roster and the main canvas of the one, the squad creator and hand weapons of the other.
// A missing reference is an error naming this step and the field, before anything is constructed.
class SquadChillUpgradeZoneBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 50; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<DefaultSceneBootstrap> _defaultSceneBootstrap;
    engine::Ref<CombatSceneBootstrap> _combatSceneBootstrap;
    engine::Ref<Combat::PlayerSquad::SquadChillUpgradeZoneCreator> _squadChillUpgradeZoneCreator;
};

} // namespace Quorvane::Boot
