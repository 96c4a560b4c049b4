#include "game/level/LevelRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane::Level
{

void LevelRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Progression
    registry.Register<Progression::LevelProgression>("LevelProgression");
    registry.RegisterAsset<Progression::SimpleMessageMissionData>("SimpleMessageMissionData");

    // Doors
    registry.Register<Doors::Door>("Door");
    registry.Register<Doors::DoorAutoOpening>("DoorAutoOpening");
}

} // namespace Quorvane::Level
