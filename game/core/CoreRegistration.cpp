#include "game/core/CoreRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "game/core/Displayers/ComplexDisplayer.h"
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Displayers/RectTransformSizeDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/ChangeSceneAction.h"
#include "game/core/SceneChanger/SceneData.h"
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
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/core/VFX/InstancedParticle.h"
#include "game/core/VFX/InstancedParticleSystem.h"
#include "game/core/VFX/StaticGameParticlesData.h"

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
    // Displayers
    registry.Register<Displayer::CanvasGroupDisplayer>("CanvasGroupDisplayer");
    registry.Register<Displayer::PositionDisplayer>("PositionDisplayer");
    registry.Register<Displayer::RectTransformSizeDisplayer>("RectTransformSizeDisplayer");
    registry.Register<Displayer::ScaleDisplayer>("ScaleDisplayer");
    registry.Register<Displayer::SpriteDisplayer>("SpriteDisplayer");
    registry.Register<Displayer::SimpleDisplayer>("SimpleDisplayer");
    registry.Register<Displayer::ComplexDisplayer>("ComplexDisplayer");
    // VFX
    registry.Register<VFX::GlobalInstancedParticlesPlayer>("GlobalInstancedParticlesPlayer");
    registry.Register<VFX::InstancedParticle>("InstancedParticle");
    registry.Register<VFX::InstancedParticleSystem>("InstancedParticleSystem");
    registry.RegisterAsset<VFX::StaticGameParticlesData>("StaticGameParticlesData");
    registry.RegisterAsset<SceneData>("SceneData");
    registry.RegisterAsset<AllGameScenesDataContainer>("AllGameScenesDataContainer");
}

} // namespace Quorvane::Core
