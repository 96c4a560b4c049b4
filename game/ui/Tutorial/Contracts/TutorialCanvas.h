#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine
{
class RectTransform;
class Transform;
} // namespace engine

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Pool
{
template <class T> class ComponentStackPool;
}

namespace Quorvane::UI::Tutorial
{

class TutorialHandUI;

// The main canvas's layer of pointing hands: hands out pooled hands placed at a screen position or over a
// world point. Callers keep the hand they got, pass it back each frame to follow a moving target, and end it
// with its Release (or hide it and show it again later).
class TutorialCanvas final : public engine::Component
{
public:
    TutorialCanvas();
    ~TutorialCanvas() override;

    void Construct(CameraStuff::IMainCameraProvider& mainCameraProvider);
    // The hand pool, empty until the first request; each new hand is initialised.
    void Initialize();

    // [Units: px] from the screen's bottom-left. With `hand` set, moves and rescales that hand and returns it;
    // with none, shows a hand from the pool there.
    TutorialHandUI& ShowHandInPixelSpace(const engine::Vector3& pixelPosition, const engine::Vector3& handScale,
                                         TutorialHandUI* hand);
    // The same at the main camera's screen projection of the point (its depth as the third coordinate).
    TutorialHandUI& ShowHandInWorldSpace(const engine::Vector3& worldPosition, const engine::Vector3& handScale,
                                         TutorialHandUI* hand);

    // The hands handed out and not yet released.
    const std::vector<engine::Ref<TutorialHandUI>>& ActiveHands() const { return _activeHands; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void OnHandReleased(TutorialHandUI& hand);

    engine::Ref<engine::RectTransform> _canvasRectTransform;
    engine::Ref<TutorialHandUI> _pointingHandTemplate;
    engine::Ref<engine::Transform> _handsParent;
    std::vector<engine::Ref<TutorialHandUI>> _activeHands;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<TutorialHandUI>> _handsPool;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
};

} // namespace Quorvane::UI::Tutorial
