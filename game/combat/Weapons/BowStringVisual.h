#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class LineRenderer;
}

namespace Quorvane::Displayer
{
class PositionDisplayer;
}

namespace Quorvane::Combat::Weapons
{

// A bow's string: a line whose pulled point follows an animated pull point, moved by a displayer between the
// rest pose (shown) and the drawn pose (hidden).
class BowStringVisual final : public engine::Component
{
public:
    // The displayer's shown position becomes the line's pulled point, its hidden one the pull point's current
    // local position; a missing line or displayer is a configuration error naming the object.
    void Initialize();
    void AnimateToRest();
    void AnimateToReadyToShoot();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
    // The string point that is pulled. [Limit: 0..point count - 1]
    int _pointIndex = 1;
    engine::Ref<Displayer::PositionDisplayer> _displayer;
};

} // namespace Quorvane::Combat::Weapons
