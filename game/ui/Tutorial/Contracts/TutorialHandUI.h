#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::UI::Tutorial
{

// A pointing hand with a looping idle animation. The tutorial canvas pools them; a tutorial may also hold one
// of its own in a screen and drive it directly.
class TutorialHandUI final : public engine::Component,
                             public Quorvane::Pool::IInitializable,
                             public Quorvane::Pool::IResetable,
                             public Quorvane::Pool::IReleaseable<TutorialHandUI>
{
public:
    ~TutorialHandUI() override;

    // Initialises the idle animation, which replays whenever it ends, and the displayer.
    void Initialize() override;
    // Does nothing: Show places everything a hand shows.
    void ResetData() override {}
    // Hides the hand at once and raises Released, which gives it back to the canvas's pool.
    void Release() override;
    Quorvane::Pool::ReleasedEvent<TutorialHandUI>& Released() override { return _released; }

    // [Units: px] in the hand's canvas; places the hand, plays its idle and shows it animated.
    void Show(const engine::Vector3& position, const engine::Vector3& scale);
    // Places the hand only: what a tutorial calls every frame to follow its target.
    void SetPosition(const engine::Vector3& position, const engine::Vector3& scale);
    void Hide();
    void HideImmediate();

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnIdleEnded(GenericAnimations::GenericAnimation& animation);

    engine::Ref<GenericAnimations::GenericAnimation> _idleAnimation;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
    Quorvane::Pool::ReleasedEvent<TutorialHandUI> _released;
};

} // namespace Quorvane::UI::Tutorial
