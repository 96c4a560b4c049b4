#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Camera/ShakeData.h"
#include "game/core/VFX/ParticlesTypeWithSize.h"

#include <vector>

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Core
{
class ISceneChanger;
} // namespace Quorvane::Core

namespace Quorvane::UI
{
class ReviveUI;
}

namespace Quorvane::Raid
{

// What follows the hero's death: where the scene allows it, the revive offer `_delayBeforeShowRevive` s later
// for `_reviveTimer` s, and on an earned ad the hero back on his feet `_delayBeforeRevive` s later (with the
// scene's particles and shake); otherwise, or on a refusal, the current scene loads again `_delayBeforeRestart`
// s later. A revived hero who dies again starts over.
class SceneRestartAfterDeath final : public engine::Component
{
public:
    // `reviveUI` may be null only where the scene offers no revive.
    void Construct(Characters::Player& player, Core::ISceneChanger& sceneChanger, UI::ReviveUI* reviveUI,
                   VFX::IInstancedParticlesPlayer* particlesPlayer, CameraStuff::ICameraController* cameraController);
    // Follows the hero's death; once. A revive without a revive screen is a configuration error.
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    bool CanRevive() const { return _canRevive; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnPlayerDied(Combat::Health::IDamageable& health);
    void RestartScene();
    void RestartSceneDelayed();
    void ShowReviveUI();
    void AcceptRevive();
    void DenyRevive();
    void RevivePlayer();

    bool _canRevive = false;
    // [Units: s]
    float _delayBeforeShowRevive = 1.5f;
    float _reviveTimer = 5.0f;
    float _delayBeforeRevive = 2.0f;
    float _delayBeforeRestart = 3.0f;
    CameraStuff::ShakeData _shakeData;
    std::vector<VFX::ParticlesTypeWithSize> _particlesToPlay;

    engine::Ref<Characters::Player> _player;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<UI::ReviveUI> _reviveUI;
    engine::Ref<VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    bool _initialized = false;
};

} // namespace Quorvane::Raid
