#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Character;
class Player;
} // namespace Quorvane::Characters

namespace Quorvane::Core
{
class ISceneChanger;
class SceneData;
} // namespace Quorvane::Core

namespace Quorvane::Displayer
{
class ScaleDisplayer;
}

namespace Quorvane::Environment::Chests
{
class Chest;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat
{
class CombatSquad;
} // namespace Quorvane::Combat

namespace Quorvane::Environment::Raid
{

class BossCutscene;
class BossZone;
class PlayerSquadCheeringAfterClaim;
class ReturnToMainCityAfterClaim;

// A raid's closing fight: the hero walks in, the squad is gathered and the boss arrives; the boss's death opens
// the final chest, and claiming its reward completes the fight and leads back out of the scene.
class BossFight final : public engine::Component
{
public:
    // The squad may be null (a hero alone); the services other than the scene changer may be null.
    void Construct(Characters::Player& player, Combat::CombatSquad* playerSquad, Core::ISceneChanger& sceneChanger,
                   Audio::IGlobalAudioPlayer* globalAudioPlayer, CameraStuff::ICameraController* cameraController,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                   engine::Ref<Core::SceneData> returnScene);
    // Once, after Construct.
    void Initialize();

    // The end of the fight: the reward is claimed.
    void CompleteFight() { FightCompleted(*this); }

    // May be null.
    Characters::Character* Boss() const { return _boss.Get(); }
    Core::SceneData* ReturnScene() const { return _returnScene.Get(); }
    bool IsInitialized() const { return _initialized; }
    bool FightStarted() const { return _fightStarted; }

    engine::Event<BossFight&> FightCompleted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void OnStartTriggerEntered(Characters::Player& player);
    void OnBossDied(Combat::Health::IDamageable& damageable);
    void OnPlayerStartedReturning();
    void TeleportFarSoldiers();

    engine::Ref<Characters::Character> _boss;
    engine::Ref<BossZone> _bossZone;
    engine::Ref<BossCutscene> _bossCutscene;
    engine::Ref<ReturnToMainCityAfterClaim> _returnToCityAfterClaim;
    engine::Ref<PlayerSquadCheeringAfterClaim> _squadCheering;
    engine::Ref<Environment::Chests::Chest> _finalChest;
    engine::Ref<Displayer::ScaleDisplayer> _chestArrows;
    engine::Ref<Triggers::PlayerTrigger> _startTrigger;
    // [Units: wu]
    float _distanceToTeleportMembers = 10.0f;
    engine::Ref<engine::Transform> _teleportPoint;

    engine::Ref<Characters::Player> _player;
    engine::Ref<Combat::CombatSquad> _playerSquad;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SceneData> _returnScene;
    bool _fightStarted = false;
    bool _canSprint = true;
    bool _constructed = false;
    bool _staged = false;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Raid
