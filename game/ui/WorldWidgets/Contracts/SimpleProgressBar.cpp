/*
 * Shows a fill of 0 to 1 on an image and tracks in _isShown whether the bar is visible. That flag
 * starts true and guards Show and Hide, while HideImmediate acts regardless; Hide ends in
 * HideImmediate, so neither of them animates.
 */
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"

namespace Quorvane::UI::World
{

void SimpleProgressBar::Initialize()
{
    _isShown = true;
}

void SimpleProgressBar::Show()
{
    if (_isShown)
        return;
    _isShown = true;
    GetGameObject().SetActive(true);
}

void SimpleProgressBar::Hide()
{
    if (!_isShown)
        return;
    HideImmediate();
}

void SimpleProgressBar::HideImmediate()
{
    _isShown = false;
    GetGameObject().SetActive(false);
}

void SimpleProgressBar::SetProgressAmount(float value)
{
    // The clamped value is stored, so ProgressAmount agrees with the image: 1.3 reads back as 1,
    // even with no image set.
    _progress = engine::Mathf::Clamp01(value);
    if (engine::Image* fill = _fillImage.Get())
        fill->SetFillAmount(_progress);
}

void SimpleProgressBar::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_fillImage", _fillImage);
}

} // namespace Quorvane::UI::World
