#include "game/core/CoreRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/ChangeSceneAction.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/core/Triggers/ColliderVisualization.h"
#include "game/core/Triggers/Custom/ChangeMusicTrigger.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/Triggers/TriggerInteractionActivation.h"
#include "game/core/Triggers/WholeSquadTrigger.h"
#include "game/core/Triggers/WorldResourceTrigger.h"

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
    registry.Register<ChangeSceneAction>("ChangeSceneAction");
    // Animations
    registry.Register<Animations::GenericTransformAnimation>("GenericTransformAnimation");
    // Triggers
    registry.Register<Triggers::PlayerTrigger>("PlayerTrigger");
    registry.Register<Triggers::CharacterTrigger>("CharacterTrigger");
    registry.Register<Triggers::WorldResourceTrigger>("WorldResourceTrigger");
    registry.Register<Triggers::TriggerInteractionActivation>("TriggerInteractionActivation");
    registry.Register<Triggers::WholeSquadTrigger>("WholeSquadTrigger");
    registry.Register<Triggers::Custom::ChangeMusicTrigger>("ChangeMusicTrigger");
    registry.Register<Triggers::ColliderVisualization>("ColliderVisualization");
}

} // namespace Quorvane::Core
