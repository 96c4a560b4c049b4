#pragma once

#include "engine/core/Component.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include <vector>

namespace Quorvane::UI::Details
{

// A looping set of local-transform tweens (a chest shaking while it opens, a pulsing button): each tween starts
// again as soon as it ends. It moves them by the scaled frame time while the component is enabled, so stopping
// freezes them where they stand and playing again resumes them there.
class LoopedTransformAnimation final : public engine::Component
{
public:
    // Once (later calls do nothing; the object's start calls it too): starts the tweens when auto-playing, else
    // switches the component off so that nothing moves until Play.
    void Initialize();
    // Starts the tweens that never ran, then runs: the others resume where they froze.
    void Play();
    // Freezes the tweens at their current pose.
    void Stop();
    // Restarts every tween from its start pose; whether it runs stays as it was.
    void ResetAnimation();

    // Initialised and running.
    bool IsPlaying() const { return _initialized && Enabled(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool _autoPlay = true;
    std::vector<Helpers::UberTransformLocalAnimation> _animations;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Details
