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
    // Camera
    registry.Register<CameraStuff::CameraController>("CameraController");
    registry.Register<CameraStuff::CameraGhostTarget>("CameraGhostTarget");
    registry.Register<CameraStuff::DefaultMainCameraProvider>("DefaultMainCameraProvider");
    registry.RegisterAsset<CameraStuff::LocalFOVData>("LocalFOVData");
    registry.RegisterAsset<CameraStuff::GlobalFieldOfViewData>("GlobalFieldOfViewData");
    // Audio
    registry.Register<Audio::GlobalAudioPlayer>("GlobalAudioPlayer");
    registry.Register<Audio::AmbientSFX>("AmbientSFX");
    registry.Register<Audio::DynamicAudioSources::FadingAudioSource>("FadingAudioSource");
    registry.Register<Sounds::SurfaceData>("SurfaceData");
    registry.RegisterAsset<Sounds::SoundData>("SoundData");
    registry.RegisterAsset<Sounds::GlobalSoundsContainer>("GlobalSoundsContainer");
    registry.RegisterAsset<Audio::AmbianceDataSFX>("AmbianceDataSFX");
}

} // namespace Quorvane::Core
