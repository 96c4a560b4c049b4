#pragma once

#include "engine/core/Component.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include <vector>

namespace Quorvane::UI::Details
{

// A looping set of local-transform tweens (a chest shaking while it opens): each tween starts again as soon as
// it ends, until stopped. Works per frame only while playing.
class LoopedTransformAnimation final : public engine::Component
{
public:
    // Once; idle until played.
    void Initialize();
    // Starts every tween from its start pose.
    void Play();
    // Leaves the tweens where they are.
    void Stop();

    bool IsPlaying() const { return _playing; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    std::vector<Helpers::UberTransformLocalAnimation> _animations;
    bool _initialized = false;
    bool _playing = false;
};

} // namespace Quorvane::UI::Details
