/*
 * Writes the given progress, held to 0..1, into an image's fill amount (1.2 becomes 1, -0.5
 * becomes 0); with no image set it does nothing.
 */
#include "game/ui/Widgets/ProgressDisplayFill.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Quorvane::UI::Details
{

void ProgressDisplayFill::SetNormalizedProgress(float normalizedProgress)
{
    if (engine::Image* fill = _fillImage.Get())
        fill->SetFillAmount(std::clamp(normalizedProgress, 0.0f, 1.0f));
}

void ProgressDisplayFill::Reflect(engine::FieldVisitor& visitor)
{
    ProgressDisplay::Reflect(visitor);
    visitor("_fillImage", _fillImage);
}

} // namespace Quorvane::UI::Details
