#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
class LocalFOVData;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

class CatapultsCutscene;

// The run onto the bridge. The first time the hero walks into `_startTrigger` the camera swings to look ahead
// along the bridge (blended over `_changeCameraAngleTime`) with the bridge's field of view, the catapults start
// firing, the way back is blocked, the ambience turns to battle and the listed objects go off. The first time he
// walks into `_normalCameraTrigger` the camera follows him again with the sprint field of view.
class BridgeCutscene final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without either trigger, the field of view, the block collider or the catapults, or in a scene without the
    // ambience or the camera rig, it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartEntered(Characters::Player& hero);
    void OnNormalCameraEntered(Characters::Player& hero);

    engine::Ref<Triggers::PlayerTrigger> _startTrigger;
    engine::Ref<Triggers::PlayerTrigger> _normalCameraTrigger;
    engine::Ref<CameraStuff::LocalFOVData> _bridgeFov;
    // [Units: s] [Limit: >= 0]
    float _changeCameraAngleTime = 3.0f;
    engine::Ref<engine::GameObject> _blockPlayerCollider;
    engine::Ref<CatapultsCutscene> _catapultCutscene;
    std::vector<engine::Ref<engine::GameObject>> _objectsToDisable;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFX;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
};

} // namespace Quorvane::Level::Intro
