/*
 * Enters the core's classes in the registry, each under a string name, in one pass grouped by
 * area. Components go through Register and data assets through RegisterAsset. The name is a
 * literal separate from the C++ type, so renaming a class leaves the name that content uses
 * unchanged, while editing the literal breaks content that still holds the old one. No call uses
 * the result of another.
 */
#include "game/core/CoreRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "game/core/Animations/GenericTransformAnimation.h"
#include "game/core/Audio/AmbianceDataSFX.h"
#include "game/core/Audio/AmbientSFX.h"
#include "game/core/Audio/DynamicAudioSources/FadingAudioSource.h"
#include "game/core/Audio/GlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Audio/Sounds/SurfaceData.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/CameraGhostTarget.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Camera/NextTargetHighlighter.h"
#include "game/core/Displayers/CanvasGroupDisplayer.h"
#include "game/core/Displayers/ComplexDisplayer.h"
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Displayers/RectTransformSizeDisplayer.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Displayers/SimpleDisplayer.h"
#include "game/core/Displayers/SpriteDisplayer.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/SceneChanger/ChangeSceneAction.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/ServiceLocator/SceneStarter.h"
#include "game/core/SpawnPoints/LevelSpawnPoints.h"
#include "game/core/SpawnPoints/SpawnPoint.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/core/Triggers/ColliderVisualization.h"
#include "game/core/Triggers/Custom/ChangeMusicTrigger.h"
#include "game/core/Triggers/PickUpTrigger.h"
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

// A new class needs its header included above and one line here. A class derived from
// engine::Asset, as LocalFOVData is, belongs with RegisterAsset; one derived from
// engine::Component, as NextTargetHighlighter is, with Register.
void CoreRegistration::RegisterComponents(engine::ComponentRegistry& registry)
{
    // ServiceLocator
    registry.Register<SceneStarter>("SceneStarter");
    registry.Register<ProjectServices>("ProjectServices");
    registry.Register<LevelServices>("LevelServices");
    // SaveLoad
    registry.Register<SaveLoad::DefaultSaveLoadSystem>("DefaultSaveLoadSystem");
    registry.RegisterAsset<SaveLoad::UniqueObjectData>("UniqueObjectData");
    // SceneChanger
    registry.Register<TransitionUI>("TransitionUI");
    registry.Register<ChangeSceneAction>("ChangeSceneAction");
    // Animations
    registry.Register<GenericAnimations::GenericTransformAnimation>("GenericTransformAnimation");
    // Triggers
    registry.Register<Triggers::PlayerTrigger>("PlayerTrigger");
    registry.Register<Triggers::CharacterTrigger>("CharacterTrigger");
    registry.Register<Triggers::WorldResourceTrigger>("WorldResourceTrigger");
    registry.Register<Triggers::PickUpTrigger>("PickUpTrigger");
    registry.Register<Triggers::TriggerInteractionActivation>("TriggerInteractionActivation");
    registry.Register<Triggers::WholeSquadTrigger>("WholeSquadTrigger");
    // The name leaves out the namespaces, here Triggers::Custom. A class of the same name in
    // another namespace would therefore need a different string.
    registry.Register<Triggers::Custom::ChangeMusicTrigger>("ChangeMusicTrigger");
    registry.Register<Triggers::ColliderVisualization>("ColliderVisualization");
    // Displayers
    registry.Register<Displayer::CanvasGroupDisplayer>("CanvasGroupDisplayer");
    // BaseDisplayer and the AnimatedDisplayer template have no entry in this block: both have pure
    // virtual methods, so no object of them can be created.
    registry.Register<Displayer::PositionDisplayer>("PositionDisplayer");
    registry.Register<Displayer::RectTransformSizeDisplayer>("RectTransformSizeDisplayer");
    registry.Register<Displayer::ScaleDisplayer>("ScaleDisplayer");
    registry.Register<Displayer::SpriteDisplayer>("SpriteDisplayer");
    registry.Register<Displayer::SimpleDisplayer>("SimpleDisplayer");
    // ComplexDisplayer reaches its children through BaseDisplayer, so a new kind of displayer
    // needs its own entry here but no change to that class.
    registry.Register<Displayer::ComplexDisplayer>("ComplexDisplayer");
    // VFX
    registry.Register<Quorvane::VFX::GlobalInstancedParticlesPlayer>("GlobalInstancedParticlesPlayer");
    registry.Register<Quorvane::VFX::InstancedParticle>("InstancedParticle");
    registry.Register<Quorvane::VFX::InstancedParticleSystem>("InstancedParticleSystem");
    registry.RegisterAsset<Quorvane::VFX::StaticGameParticlesData>("StaticGameParticlesData");
    // Camera
    registry.Register<CameraStuff::CameraController>("CameraController");
    registry.Register<CameraStuff::CameraGhostTarget>("CameraGhostTarget");
    registry.Register<CameraStuff::DefaultMainCameraProvider>("DefaultMainCameraProvider");
    // An instance created by name is not ready for use: Construct must hand it the camera
    // controller, the progression and the player before Initialize is called.
    registry.Register<CameraStuff::NextTargetHighlighter>("NextTargetHighlighter");
    // An instance that content leaves untouched asks for 15 degrees over 0.2 seconds, the defaults
    // of its fields. LookData, which refers to this asset, has no entry, being a plain struct that
    // is neither component nor asset.
    registry.RegisterAsset<CameraStuff::LocalFOVData>("LocalFOVData");
    registry.RegisterAsset<CameraStuff::GlobalFieldOfViewData>("GlobalFieldOfViewData");
    // Spawn points
    registry.Register<Level::SpawnPoints::SpawnPoint>("SpawnPoint");
    registry.Register<Level::SpawnPoints::LevelSpawnPoints>("LevelSpawnPoints");
    // Audio
    registry.Register<Audio::GlobalAudioPlayer>("GlobalAudioPlayer");
    registry.Register<Audio::AmbientSFX>("AmbientSFX");
    registry.Register<Audio::DynamicAudioSources::FadingAudioSource>("FadingAudioSource");
    // SurfaceData is entered as a component although SoundData and GlobalSoundsContainer from the
    // same namespace are assets, so the namespace does not tell which call a class needs.
    registry.Register<Sounds::SurfaceData>("SurfaceData");
    registry.RegisterAsset<Sounds::SoundData>("SoundData");
    registry.RegisterAsset<Sounds::GlobalSoundsContainer>("GlobalSoundsContainer");
    registry.RegisterAsset<Audio::AmbianceDataSFX>("AmbianceDataSFX");
    // This asset and the next belong to the scene changer, not to audio; look for them here and
    // not under the SceneChanger heading.
    registry.RegisterAsset<SceneData>("SceneData");
    registry.RegisterAsset<AllGameScenesDataContainer>("AllGameScenesDataContainer");
}

} // namespace Quorvane::Core
