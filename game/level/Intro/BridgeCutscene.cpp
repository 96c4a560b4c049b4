#include "game/level/Intro/BridgeCutscene.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/FieldOfViewUpdater.h"
#include "game/core/Camera/GlobalFieldOfViewData.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Intro/CatapultsCutscene.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "BridgeCutscene";
} // namespace

void BridgeCutscene::Start()
{
    if (!_startTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startTrigger");
    if (!_normalCameraTrigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _normalCameraTrigger");
    if (!_bridgeFov)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _bridgeFov");
    if (!_blockPlayerCollider)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _blockPlayerCollider");
    if (!_catapultCutscene)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _catapultCutscene");
    _ambientSFX.Reset(Core::ProjectServices::GetService<Audio::IAmbientSFXPlayer>());
    _cameraController.Reset(Core::LevelServices::GetService<CameraStuff::ICameraController>());
    if (!_ambientSFX || !_cameraController)
        Helpers::ThrowMisconfigured(*this, ComponentName,
                                    "found no IAmbientSFXPlayer or ICameraController among the services");

    _blockPlayerCollider->SetActive(false);
    _startTrigger->ItemEntered().Subscribe(this, &BridgeCutscene::OnStartEntered);
    _normalCameraTrigger->ItemEntered().Subscribe(this, &BridgeCutscene::OnNormalCameraEntered);
}

void BridgeCutscene::OnStartEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &BridgeCutscene::OnStartEntered);
    if (CameraStuff::ICameraController* camera = _cameraController.Get())
    {
        camera->ChangeCameraType(CameraStuff::CameraFollowType::BridgeForwardCamera, _changeCameraAngleTime);
        if (CameraStuff::LocalFOVData* fov = _bridgeFov.Get())
            camera->FovChanger().AnimateToFov(*fov);
    }
    if (CatapultsCutscene* catapults = _catapultCutscene.Get())
        catapults->StartRoutine(catapults->OrderedLaunches());
    if (engine::GameObject* blocker = _blockPlayerCollider.Get())
        blocker->SetActive(true);
    if (Audio::IAmbientSFXPlayer* ambience = _ambientSFX.Get())
        ambience->ChangeMainAmbianceTheme(Audio::AmbientSoundType::Battle);
    for (const engine::Ref<engine::GameObject>& listed : _objectsToDisable)
        if (engine::GameObject* object = listed.Get())
            object->SetActive(false);
}

void BridgeCutscene::OnNormalCameraEntered(Characters::Player&)
{
    if (Triggers::PlayerTrigger* trigger = _normalCameraTrigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &BridgeCutscene::OnNormalCameraEntered);
    CameraStuff::ICameraController* camera = _cameraController.Get();
    if (!camera)
        return;
    camera->ChangeCameraType(CameraStuff::CameraFollowType::FollowCharacterCamera);
    if (CameraStuff::LocalFOVData* sprint = camera->GlobalFieldOfViewData().SprintFOV().Get())
        camera->FovChanger().AnimateToFov(*sprint);
}

void BridgeCutscene::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
    if (Triggers::PlayerTrigger* trigger = _normalCameraTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void BridgeCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_startTrigger", _startTrigger);
    visitor("_normalCameraTrigger", _normalCameraTrigger);
    visitor("_bridgeFov", _bridgeFov);
    visitor("_changeCameraAngleTime", _changeCameraAngleTime);
    visitor("_blockPlayerCollider", _blockPlayerCollider);
    visitor("_catapultCutscene", _catapultCutscene);
    visitor("_objectsToDisable", _objectsToDisable);
}

} // namespace Quorvane::Level::Intro
