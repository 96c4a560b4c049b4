/*
 * Sets a bar's width to a share of the size that Initialize captured. Initialize must run first:
 * until then the captured size is zero, and setting a progress shrinks the bar to nothing.
 */
#include "game/ui/Widgets/ProgressDisplayRect.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI::Details
{

void ProgressDisplayRect::Initialize()
{
    if (engine::RectTransform* bar = _progressBar.Get())
        _defaultSize = bar->GetRect().Size();
}

void ProgressDisplayRect::SetNormalizedProgress(float normalizedProgress)
{
    engine::RectTransform* bar = _progressBar.Get();
    if (!bar)
        return;
    // Scaling the captured width, not the current one, keeps repeated calls from compounding: 200
    // wide at 0.25 gives 50 each time.
    bar->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, _defaultSize.x * normalizedProgress);
    bar->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _defaultSize.y);
}

void ProgressDisplayRect::Reflect(engine::FieldVisitor& visitor)
{
    ProgressDisplay::Reflect(visitor);
    visitor("_progressBar", _progressBar);
}

} // namespace Quorvane::UI::Details
