#include "game/economy/EconomyRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"
#include "game/economy/InteractionZones/InteractionZoneWhileStanding.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/MetaStorages/MetaStorageData.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendZoneVisualsData.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/CharacterResourceHolder.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/ItemStackerRowsVertical.h"
#include "game/economy/WorldResources/ListPositionsItemStacker.h"
#include "game/economy/WorldResources/PlayerResourceHolder.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/economy/WorldResources/VerticalItemStacker.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Economy
{

void EconomyRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // WorldResources
    registry.Register<WorldResources::WorldResource>("WorldResource");
    registry.Register<WorldResources::PoolWorldResourceCreator>("PoolWorldResourceCreator");
    registry.RegisterAsset<WorldResources::WorldResourceType>("WorldResourceType");
    registry.RegisterAsset<WorldResources::AllGameWorldResources>("AllGameWorldResources");
    registry.Register<WorldResources::CharacterResourceHolder>("CharacterResourceHolder");
    registry.Register<WorldResources::PlayerResourceHolder>("PlayerResourceHolder");
    registry.RegisterType<WorldResources::VerticalItemStacker>("VerticalItemStacker");
    registry.RegisterType<WorldResources::ItemStackerRowsVertical>("ItemStackerRowsVertical");
    registry.RegisterType<WorldResources::ListPositionsItemStacker>("ListPositionsItemStacker");

    // MetaStorages
    registry.RegisterAsset<MetaStorages::MetaStorageData>("MetaStorageData");
    registry.Register<MetaStorages::LocalMetaStorage>("LocalMetaStorage");
    registry.Register<MetaStorages::MainMetaStorage>("MainMetaStorage");
    registry.Register<MetaStorages::MetaResourcesSpendPoint>("MetaResourcesSpendPoint");

    // InteractionZones
    registry.Register<InteractionZones::InteractionZoneWhileInside>("InteractionZoneWhileInside");
    registry.Register<InteractionZones::InteractionZoneWhileStanding>("InteractionZoneWhileStanding");
    registry.Register<InteractionZones::InteractionZoneVisual>("InteractionZoneVisual");

    // SpendZones
    registry.Register<SpendZones::ResourceSpendZone>("ResourceSpendZone");
    registry.RegisterAsset<SpendZones::SpendZoneVisualsData>("SpendZoneVisualsData");
}

} // namespace Quorvane::Economy
