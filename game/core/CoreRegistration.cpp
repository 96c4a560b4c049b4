#include "game/core/CoreRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"

namespace Quorvane::Core
{

void CoreRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // ServiceLocator
    registry.Register<SceneStarter>("SceneStarter");
    registry.Register<ProjectServices>("ProjectServices");
    registry.Register<LevelServices>("LevelServices");
    // SaveLoad
    registry.Register<SaveLoad::DefaultSaveLoadSystem>("DefaultSaveLoadSystem");
    // SceneChanger
    registry.Register<TransitionUI>("TransitionUI");
    // Animations
    registry.Register<Animations::GenericTransformAnimation>("GenericTransformAnimation");
}

} // namespace Quorvane::Core
