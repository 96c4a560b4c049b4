#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Combat::PlayerSquad
{
class SquadChillUpgradeZoneCreator;
}

namespace Quorvane::Boot
{

// Registers the main city's own services: the squad's rest and upgrade zone under its own type.
// A missing reference is an error naming this binder and the field.
class MainCityServicesBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    engine::Ref<Combat::PlayerSquad::SquadChillUpgradeZoneCreator> _squadChillUpgradeZoneCreator;
};

} // namespace Quorvane::Boot
