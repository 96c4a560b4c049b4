/*
 * Bends a bow's string by moving one point of a line. Initialize gives the displayer its two
 * poses, the Animate methods start it towards one of them, and LateUpdate copies the moving pull
 * point into the line. The line and the pull point exchange local positions directly, so both need
 * the same local space.
 */
#include "game/combat/Weapons/BowStringVisual.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Displayers/PositionDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

#include <string>

namespace Quorvane::Combat::Weapons
{

namespace
{
constexpr std::string_view TYPE_NAME = "BowStringVisual";
}

void BowStringVisual::Initialize()
{
    if (!_lineRenderer)
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has no _lineRenderer");
    if (!_displayer || !_displayer->Target())
        Helpers::ThrowMisconfigured(*this, TYPE_NAME, "has no _displayer with a pull point as its target");
    // The line was checked above, so its count can be read. Valid indices end at count - 1: point
    // 1 passes on a string of 3 points and is refused on a string of 1.
    if (_pointIndex < 0 || _pointIndex >= _lineRenderer->PositionCount())
        Helpers::ThrowMisconfigured(*this, TYPE_NAME,
                                    "pulls the point " + std::to_string(_pointIndex) + " of a string of " +
                                        std::to_string(_lineRenderer->PositionCount()) + " points");
    _displayer->SetShowedPosition(_lineRenderer->GetPosition(_pointIndex));
    // The drawn pose is wherever the pull point lies at this moment, so it must be in that place
    // when Initialize is called.
    _displayer->SetHiddenPosition(_displayer->Target()->LocalPosition());
    _displayer->Initialize();
}

void BowStringVisual::AnimateToRest()
{
    if (Displayer::PositionDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void BowStringVisual::AnimateToReadyToShoot()
{
    if (Displayer::PositionDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void BowStringVisual::LateUpdate()
{
    engine::LineRenderer* line = _lineRenderer.Get();
    Displayer::PositionDisplayer* displayer = _displayer.Get();
    // Tests the same conditions as Initialize but returns quietly, as this runs repeatedly and a
    // reference may be empty; the index test keeps SetPosition within the line.
    if (!line || !displayer || !displayer->Target() || _pointIndex < 0 || _pointIndex >= line->PositionCount())
        return;
    line->SetPosition(_pointIndex, displayer->Target()->LocalPosition());
}

void BowStringVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_lineRenderer", _lineRenderer);
    visitor("_pointIndex", _pointIndex);
    visitor("_displayer", _displayer);
}

} // namespace Quorvane::Combat::Weapons
