/*
 * Chains the closing steps through delays and one callback: StartEndCutscene waits, FadeOut covers
 * the screen, ChangeView switches from the flying cut-scene to the captured city, and
 * LoadNextScene asks for the next scene. Construct must come first, as it supplies the objects
 * these steps act on. Two one-way flags keep the start and the view change from happening twice.
 */
#include "game/level/Cutscenes/IntroEnd.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/level/Cutscenes/CapturedCityCutscene.h"
#include "game/level/Cutscenes/PlayerFlyingCutscene.h"

namespace Quorvane::Level::Cutscenes
{

void IntroEnd::Construct(Core::ISceneChanger& sceneChanger, PlayerFlyingCutscene& playerFlyingCutscene,
                         CapturedCityCutscene& capturedCityCutscene, Characters::Player& player,
                         Core::TransitionUI* transitionUI)
{
    // Checked before any reference is stored, so the error shows at setup and not after the whole
    // ending has played.
    if (!_sceneToLoad)
        Helpers::ThrowMisconfigured(*this, "IntroEnd", "has no _sceneToLoad");
    _sceneChanger.Reset(&sceneChanger);
    _playerFlyingCutscene.Reset(&playerFlyingCutscene);
    _capturedCityCutscene.Reset(&capturedCityCutscene);
    _player.Reset(&player);
    _transitionUI.Reset(transitionUI);
}

void IntroEnd::StartEndCutscene()
{
    if (_endStarted)
        return;
    _endStarted = true;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeChangeView, [this] { FadeOut(); });
}

void IntroEnd::FadeOut()
{
    Core::TransitionUI* overlay = _transitionUI.Get();
    // Without an overlay the view changes at once. With the default times the load is then
    // requested 2 + 5 = 7 s after the start.
    if (!overlay)
    {
        ChangeView();
        return;
    }
    // The overlay outlives the scene: it calls back only while this end is still there.
    overlay->Show(Core::FadeAnimationType::SimpleBlack,
                  [end = engine::Ref<IntroEnd>(*this)]
                  {
                      if (IntroEnd* self = end.Get())
                          self->ChangeView();
                  });
}

void IntroEnd::ChangeView()
{
    if (_viewChanged)
        return;
    // Set before the work below, so a second callback from the overlay cannot restart the city or
    // schedule another load.
    _viewChanged = true;
    if (Core::TransitionUI* overlay = _transitionUI.Get())
        overlay->Hide();
    // The flying cut-scene's swim is ended before the city starts its own with the same hero.
    if (PlayerFlyingCutscene* flying = _playerFlyingCutscene.Get())
        flying->EndPlayerSwim();
    if (CapturedCityCutscene* city = _capturedCityCutscene.Get())
    {
        if (Characters::Player* hero = _player.Get())
            city->StartPlayerSwimming(*hero);
        // Runs even when the hero is gone; only his swimming is skipped then.
        city->ActivateCutscene();
    }
    CoroutineTemplate::WaitAndDoCoroutine(*this, _destroyedCityShowTime, [this] { LoadNextScene(); });
}

void IntroEnd::LoadNextScene()
{
    // Fetched again after the wait, because either may have gone in the meantime; no request is
    // made then.
    Core::ISceneChanger* changer = _sceneChanger.Get();
    Core::SceneData* scene = _sceneToLoad.Get();
    if (changer && scene)
        changer->LoadScene(*scene);
}

void IntroEnd::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_sceneToLoad", _sceneToLoad);
    visitor("_delayBeforeChangeView", _delayBeforeChangeView);
    visitor("_destroyedCityShowTime", _destroyedCityShowTime);
}

} // namespace Quorvane::Level::Cutscenes
