#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/FadeAnimationType.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"
#include "game/ui/Transitions/Contracts/BaseSceneFaderAnimation.h"

#include <cstdint>
#include <memory>

namespace engine
{
class AsyncOperation;
}

namespace Quorvane::Core
{

// The project-wide overlay that covers the screen while a scene changes: one of its two faders fades in,
// shows the load's progress and fades out again. It sits on the overlay's root object, the faders below it;
// the object is active from Show until the fade-out has ended.
class TransitionUI final : public engine::Component, public IProjectService
{
public:
    using Callback = UI::Transitions::BaseSceneFaderAnimation::Callback;

    // Both faders start hidden, main first.
    void Initialize();
    // `onShowedAction` runs once the screen is covered (possibly from inside this call, for a fade of no length).
    void Show(FadeAnimationType fadeAnimationType, Callback onShowedAction);
    void SetLoadingData(std::shared_ptr<const engine::AsyncOperation> loadOperation);
    void Hide();

    // The fader in use; empty while the overlay is off.
    engine::Ref<UI::Transitions::BaseSceneFaderAnimation> CurrentFadeAnimation() const { return _currentFadeAnimation; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    UI::Transitions::BaseSceneFaderAnimation& FadeAnimationOf(FadeAnimationType fadeAnimationType) const;
    void OnFadeAnimationFaded(std::uint64_t fade);

    engine::Ref<UI::Transitions::BaseSceneFaderAnimation> _mainFadeAnimation;
    engine::Ref<UI::Transitions::BaseSceneFaderAnimation> _simpleBlackFadeAnimation;
    engine::Ref<UI::Transitions::BaseSceneFaderAnimation> _currentFadeAnimation;
    // Numbers every fade started; a fade-out that ends after a later fade began must leave that one alone.
    std::uint64_t _fadesStarted = 0;
};

} // namespace Quorvane::Core
