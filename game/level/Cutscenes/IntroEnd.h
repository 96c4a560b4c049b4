#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Core
{
class ISceneChanger;
class TransitionUI;
} // namespace Quorvane::Core

namespace Quorvane::Level::Cutscenes
{

class CapturedCityCutscene;
class PlayerFlyingCutscene;

// The intro's end: fade to black, the captured city, then the next scene. It stands so far as the intro step uses
// it: it keeps what it is handed and notes that the end has started; the sequence comes with the intro.
class IntroEnd final : public engine::Component
{
public:
    void Construct(Core::ISceneChanger& sceneChanger, PlayerFlyingCutscene& playerFlyingCutscene,
                   CapturedCityCutscene& capturedCityCutscene, Characters::Player& player,
                   Core::TransitionUI* transitionUI);

    void StartEndCutscene() { _endStarted = true; }
    bool EndStarted() const { return _endStarted; }

private:
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<PlayerFlyingCutscene> _playerFlyingCutscene;
    engine::Ref<CapturedCityCutscene> _capturedCityCutscene;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Core::TransitionUI> _transitionUI;
    bool _endStarted = false;
};

} // namespace Quorvane::Level::Cutscenes
