/*
 * Switches the overlay object on and off around the fades of one chosen fader. Show picks the
 * fader and starts the fade-in, SetLoadingData passes the load to it, and Hide starts the
 * fade-out, whose end deactivates the object and forgets the fader. Fade-ins and fade-outs share
 * one counter, which tells a late callback from a current one.
 */
#include "game/core/SceneChanger/TransitionUI.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvane::Core
{

using UI::Transitions::BaseSceneFaderAnimation;

void TransitionUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainFadeAnimation", _mainFadeAnimation);
    visitor("_simpleBlackFadeAnimation", _simpleBlackFadeAnimation);
}

BaseSceneFaderAnimation& TransitionUI::FadeAnimationOf(FadeAnimationType fadeAnimationType) const
{
    // Any type other than SimpleBlack gets the main fader.
    const bool simpleBlack = fadeAnimationType == FadeAnimationType::SimpleBlack;
    if (BaseSceneFaderAnimation* fader = simpleBlack ? _simpleBlackFadeAnimation.Get() : _mainFadeAnimation.Get())
        return *fader;
    const std::string message = "TransitionUI '" + GetGameObject().Name() + "' has no " +
                                (simpleBlack ? "_simpleBlackFadeAnimation" : "_mainFadeAnimation");
    engine::Log::Error(message, this);
    throw engine::ConfigurationError(message);
}

void TransitionUI::Initialize()
{
    for (FadeAnimationType type : {FadeAnimationType::Main, FadeAnimationType::SimpleBlack})
    {
        BaseSceneFaderAnimation& fader = FadeAnimationOf(type);
        fader.Initialize();
        fader.HideImmediately();
    }
}

void TransitionUI::Show(FadeAnimationType fadeAnimationType, Callback onShowedAction)
{
    // Looked up before any state changes, so a missing fader throws with the counter and the
    // object untouched.
    BaseSceneFaderAnimation& fader = FadeAnimationOf(fadeAnimationType);
    ++_fadesStarted;
    GetGameObject().SetActive(true);
    // Kept before the fader starts, because SetLoadingData and Hide act on this reference and the
    // callback may reach them from inside Show.
    _currentFadeAnimation = engine::Ref<BaseSceneFaderAnimation>(fader);
    // Reset before showing: a fader that covers the screen at once calls back from inside Show, and the scene
    // changer hands it the load right then.
    fader.ResetLoadingData();
    fader.Show(std::move(onShowedAction));
}

void TransitionUI::SetLoadingData(std::shared_ptr<const engine::AsyncOperation> loadOperation)
{
    if (BaseSceneFaderAnimation* fader = _currentFadeAnimation.Get())
        fader->SetLoadingData(std::move(loadOperation));
}

void TransitionUI::Hide()
{
    BaseSceneFaderAnimation* fader = _currentFadeAnimation.Get();
    if (!fader)
        return;
    const std::uint64_t fade = ++_fadesStarted;
    fader->ClearLoadingData();
    fader->Hide(
        [overlay = engine::Ref<TransitionUI>(this), fade]
        {
            if (TransitionUI* transitionUI = overlay.Get())
                transitionUI->OnFadeAnimationFaded(fade);
        });
}

void TransitionUI::OnFadeAnimationFaded(std::uint64_t fade)
{
    // If Show makes the count 1 and Hide makes it 2, the fade-out carries 2. Another Show before
    // it ends makes the count 3, so 2 no longer matches and the overlay stays on.
    if (fade != _fadesStarted || !_currentFadeAnimation)
        return;
    GetGameObject().SetActive(false);
    _currentFadeAnimation.Reset();
}

} // namespace Quorvane::Core
