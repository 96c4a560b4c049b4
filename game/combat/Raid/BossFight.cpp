#include "game/combat/Raid/BossFight.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Combat::Raid
{

void BossFight::Construct(Characters::Player& player, CombatSquad* playerSquad, Core::ISceneChanger& sceneChanger,
                          Audio::IGlobalAudioPlayer*, CameraStuff::ICameraController*,
                          UI::SpeechBubbles::ISpeechBubbleCreator*, engine::Ref<Core::SceneData> returnScene)
{
    _player.Reset(&player);
    _playerSquad.Reset(playerSquad);
    _sceneChanger.Reset(&sceneChanger);
    _returnScene = std::move(returnScene);
}

void BossFight::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_boss", _boss);
}

} // namespace Quorvane::Combat::Raid
