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

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Combat
{
class CombatSquad;
}

namespace Quorvane::Combat::Raid
{

// A raid's closing fight against its boss. It stands so far as the raid step uses it: it keeps what it is handed,
// knows its boss and raises FightCompleted when told the fight is won; the fight itself comes with the raids.
class BossFight final : public engine::Component
{
public:
    void Construct(Characters::Player& player, CombatSquad* playerSquad, Core::ISceneChanger& sceneChanger,
                   Audio::IGlobalAudioPlayer* globalAudioPlayer, CameraStuff::ICameraController* cameraController,
                   UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                   engine::Ref<Core::SceneData> returnScene);
    void Initialize() { _initialized = true; }

    // The end of the fight: the boss is beaten.
    void CompleteFight() { FightCompleted(*this); }

    // May be null.
    Characters::Character* Boss() const { return _boss.Get(); }
    Core::SceneData* ReturnScene() const { return _returnScene.Get(); }
    bool IsInitialized() const { return _initialized; }

    engine::Event<BossFight&> FightCompleted;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Characters::Character> _boss;
    engine::Ref<Characters::Player> _player;
    engine::Ref<CombatSquad> _playerSquad;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::SceneData> _returnScene;
    bool _initialized = false;
};

} // namespace Quorvane::Combat::Raid
