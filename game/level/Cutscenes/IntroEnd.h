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
class SceneData;
class TransitionUI;
} // namespace Quorvane::Core

namespace Quorvane::Level::Cutscenes
{

class CapturedCityCutscene;
class PlayerFlyingCutscene;

// The intro's end: `_delayBeforeChangeView` after the hero's landing the screen fades to black ("SimpleBlack");
// once it is covered the overlay lifts on the captured city, with the hero swimming before it, and
// `_destroyedCityShowTime` later `_sceneToLoad` is asked of the scene changer (which drops the request while
// another load is pending). Nothing is saved.
class IntroEnd final : public engine::Component
{
public:
    // Without a `_sceneToLoad` it is a configuration error naming the field.
    void Construct(Core::ISceneChanger& sceneChanger, PlayerFlyingCutscene& playerFlyingCutscene,
                   CapturedCityCutscene& capturedCityCutscene, Characters::Player& player,
                   Core::TransitionUI* transitionUI);

    // Once; later calls do nothing.
    void StartEndCutscene();
    bool EndStarted() const { return _endStarted; }
    bool ViewChanged() const { return _viewChanged; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void FadeOut();
    void ChangeView();
    void LoadNextScene();

    engine::Ref<Core::SceneData> _sceneToLoad;
    // From the hero's landing to the fade. [Units: s]
    float _delayBeforeChangeView = 2.0f;
    // From the fade covering the screen to the load. [Units: s]
    float _destroyedCityShowTime = 5.0f;

    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<PlayerFlyingCutscene> _playerFlyingCutscene;
    engine::Ref<CapturedCityCutscene> _capturedCityCutscene;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Core::TransitionUI> _transitionUI;
    bool _endStarted = false;
    bool _viewChanged = false;
};

} // namespace Quorvane::Level::Cutscenes
