#include "game/economy/EconomyRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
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
}

} // namespace Quorvane::Economy
