#include "game/level/Cutscenes/IntroEnd.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"

namespace Quorvane::Level::Cutscenes
{

void IntroEnd::Construct(Core::ISceneChanger& sceneChanger, PlayerFlyingCutscene& playerFlyingCutscene,
                         CapturedCityCutscene& capturedCityCutscene, Characters::Player& player,
                         Core::TransitionUI* transitionUI)
{
    _sceneChanger.Reset(&sceneChanger);
    _playerFlyingCutscene.Reset(&playerFlyingCutscene);
    _capturedCityCutscene.Reset(&capturedCityCutscene);
    _player.Reset(&player);
    _transitionUI.Reset(transitionUI);
}

} // namespace Quorvane::Level::Cutscenes
