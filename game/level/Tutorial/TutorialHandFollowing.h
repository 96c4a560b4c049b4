#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine
{
class Transform;
}

namespace Quorvane::UI::Tutorial
{
class TutorialCanvas;
class TutorialHandUI;
} // namespace Quorvane::UI::Tutorial

namespace Quorvane::Tutorial
{

// A tutorial's pointing hand over its target: a screen element (pixel space) or a world object seen by the main
// camera, with an offset from it, re-placed every frame while the tutorial's update runs.
class TutorialHandFollowing final
{
public:
    // The hand it has (or, with none, a new one from the canvas) placed at once and following the target.
    void Follow(UI::Tutorial::TutorialCanvas& canvas, engine::Transform& target, bool pixelSpace,
                const engine::Vector3& offset, const engine::Vector3& handScale);
    // Re-places the hand; false once there is nothing to follow (no hand or no target any more).
    bool Update(UI::Tutorial::TutorialCanvas& canvas, const engine::Vector3& handScale) const;
    // Gives the hand back to the canvas's pool at once and forgets it and the target.
    void Release();
    // Hides the hand with its animation, not back to the pool, and forgets it and the target.
    void Hide();

    UI::Tutorial::TutorialHandUI* Hand() const { return _hand.Get(); }
    engine::Transform* Target() const { return _target.Get(); }

private:
    UI::Tutorial::TutorialHandUI* Forget();

    engine::Ref<engine::Transform> _target;
    engine::Ref<UI::Tutorial::TutorialHandUI> _hand;
    engine::Vector3 _offset{0.0f};
    bool _isPixelSpace = false;
};

} // namespace Quorvane::Tutorial
