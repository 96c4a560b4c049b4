#include "game/level/LevelRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane::Level
{

void LevelRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Progression
    registry.Register<Progression::LevelProgression>("LevelProgression");
    registry.RegisterAsset<Progression::SimpleMessageMissionData>("SimpleMessageMissionData");
    // Dragon
    registry.Register<Dragon::GlobalPlayerDragon>("GlobalPlayerDragon");
}

} // namespace Quorvane::Level
