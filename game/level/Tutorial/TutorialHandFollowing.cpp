/*
 * Keeps one hand placed over one target. Follow stores the target, space and offset and places the
 * hand, Update repeats that placement from the stored values, and Release and Hide both end the
 * following.
 */
#include "game/level/Tutorial/TutorialHandFollowing.h"

#include "engine/core/Transform.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

namespace Quorvane::Tutorial
{

namespace
{
// A null hand lets the canvas supply one, which is why the hand is returned.
UI::Tutorial::TutorialHandUI& Place(UI::Tutorial::TutorialCanvas& canvas, UI::Tutorial::TutorialHandUI* hand,
                                    const engine::Transform& target, const engine::Vector3& offset, bool pixelSpace,
                                    const engine::Vector3& handScale)
{
    const engine::Vector3 position = target.Position() + offset;
    return pixelSpace ? canvas.ShowHandInPixelSpace(position, handScale, hand)
                      : canvas.ShowHandInWorldSpace(position, handScale, hand);
}
} // namespace

void TutorialHandFollowing::Follow(UI::Tutorial::TutorialCanvas& canvas, engine::Transform& target, bool pixelSpace,
                                   const engine::Vector3& offset, const engine::Vector3& handScale)
{
    _target.Reset(&target);
    _isPixelSpace = pixelSpace;
    _offset = offset;
    // Passing the current hand reuses it when only the target changes.
    _hand.Reset(&Place(canvas, _hand.Get(), target, _offset, _isPixelSpace, handScale));
}

bool TutorialHandFollowing::Update(UI::Tutorial::TutorialCanvas& canvas, const engine::Vector3& handScale) const
{
    engine::Transform* target = _target.Get();
    UI::Tutorial::TutorialHandUI* hand = _hand.Get();
    // Either reference can become empty on its own; nothing is cleared here, so ending the
    // following is left to the caller.
    if (!target || !hand)
        return false;
    Place(canvas, hand, *target, _offset, _isPixelSpace, handScale);
    return true;
}

// Clears the references before the caller acts on the hand, so a second Release or Hide does
// nothing. Space and offset stay, since Follow overwrites them.
UI::Tutorial::TutorialHandUI* TutorialHandFollowing::Forget()
{
    UI::Tutorial::TutorialHandUI* hand = _hand.Get();
    _hand.Reset();
    _target.Reset();
    return hand;
}

void TutorialHandFollowing::Release()
{
    if (UI::Tutorial::TutorialHandUI* hand = Forget())
        hand->Release();
}

void TutorialHandFollowing::Hide()
{
    if (UI::Tutorial::TutorialHandUI* hand = Forget())
        hand->Hide();
}

} // namespace Quorvane::Tutorial
