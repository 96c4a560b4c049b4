/*
 * Lends pooled pointing hands to callers and tracks those in use. Initialize builds the pool; a
 * request without a hand takes one, subscribes to its release, lists it and shows it, while a
 * request with a hand just moves that one. World requests are projected by the main camera and
 * then follow the pixel path. A hand's release event leads to OnHandReleased, which undoes the
 * subscription and the listing.
 */
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/ui/Tutorial/Contracts/TutorialHandUI.h"

#include <algorithm>

namespace Quorvane::UI::Tutorial
{

TutorialCanvas::TutorialCanvas() = default;

TutorialCanvas::~TutorialCanvas()
{
    // Hands still lent out must not call back into a destroyed canvas; entries whose hand is
    // already gone are skipped.
    for (const engine::Ref<TutorialHandUI>& hand : _activeHands)
        if (TutorialHandUI* alive = hand.Get())
            alive->Released().Unsubscribe(this, &TutorialCanvas::OnHandReleased);
}

void TutorialCanvas::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_canvasRectTransform", _canvasRectTransform);
    visitor("_pointingHandTemplate", _pointingHandTemplate);
    visitor("_handsParent", _handsParent);
}

void TutorialCanvas::Construct(CameraStuff::IMainCameraProvider& mainCameraProvider)
{
    _mainCameraProvider.Reset(&mainCameraProvider);
}

void TutorialCanvas::Initialize()
{
    if (!_pointingHandTemplate)
        Helpers::ThrowMisconfigured(*this, "TutorialCanvas", "has no _pointingHandTemplate");
    engine::Transform* parent = _handsParent ? _handsParent.Get() : &GetTransform();
    _handsPool = Quorvane::Pool::ComponentStackPool<TutorialHandUI>::CreateInitializableFast(
        _pointingHandTemplate.Get(), 0, parent, true, nullptr);
    // Room for four hands up front, not a limit: the vector grows when more are needed.
    _activeHands.reserve(4);
}

TutorialHandUI& TutorialCanvas::ShowHandInPixelSpace(const engine::Vector3& pixelPosition,
                                                     const engine::Vector3& handScale, TutorialHandUI* hand)
{
    // Returns before the pool is touched, so following a target each frame adds no second entry or
    // subscription.
    if (hand)
    {
        hand->SetPosition(pixelPosition, handScale);
        return *hand;
    }
    if (!_handsPool)
        Helpers::ThrowMisconfigured(*this, "TutorialCanvas", "was asked for a hand before Initialize");
    TutorialHandUI& taken = _handsPool->GetItem();
    // Subscribed and listed before Show, so a release raised during Show would already be handled.
    taken.Released().Subscribe(this, &TutorialCanvas::OnHandReleased);
    _activeHands.emplace_back(taken);
    taken.Show(pixelPosition, handScale);
    return taken;
}

TutorialHandUI& TutorialCanvas::ShowHandInWorldSpace(const engine::Vector3& worldPosition,
                                                     const engine::Vector3& handScale, TutorialHandUI* hand)
{
    CameraStuff::IMainCameraProvider* provider = _mainCameraProvider.Get();
    if (!provider)
        Helpers::ThrowMisconfigured(*this, "TutorialCanvas", "was asked for a world hand before Construct");
    return ShowHandInPixelSpace(provider->MainCamera().WorldToScreenPoint(worldPosition), handScale, hand);
}

void TutorialCanvas::OnHandReleased(TutorialHandUI& hand)
{
    // Each loan subscribes anew, so without this a reused hand would call back once more for every
    // earlier loan.
    hand.Released().Unsubscribe(this, &TutorialCanvas::OnHandReleased);
    const auto it = std::find_if(_activeHands.begin(), _activeHands.end(),
                                 [&](const engine::Ref<TutorialHandUI>& active) { return active.Get() == &hand; });
    if (it != _activeHands.end())
        _activeHands.erase(it);
}

} // namespace Quorvane::UI::Tutorial
