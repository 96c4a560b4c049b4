#include "game/level/LevelRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane::Level
{

void LevelRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // Progression
    registry.Register<Progression::LevelProgression>("LevelProgression");
    registry.RegisterAsset<Progression::SimpleMessageMissionData>("SimpleMessageMissionData");
    registry.Register<CompleteRaidProgressTarget>("CompleteRaidProgressTarget");
    // Dialogs
    registry.RegisterAsset<Dialogs::DialogData>("DialogData");
}

} // namespace Quorvane::Level
