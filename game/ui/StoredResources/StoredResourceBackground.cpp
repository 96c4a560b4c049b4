/*
 * Fits a panel to the number of counters its column shows. Start checks both references, remembers
 * the panel's width, subscribes to the column's count event and applies the current count. From
 * then on each event goes through Resize, which asks HeightFor for the height. Counter size and
 * gap are read from the column at each call, so the width is the one measure kept here.
 */
#include "game/ui/StoredResources/StoredResourceBackground.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"

namespace Quorvane::UI::StoredResources
{

void StoredResourceBackground::Start()
{
    if (!_storedResourcesUI)
        Helpers::ThrowMisconfigured(*this, "StoredResourceBackground", "has no _storedResourcesUI");
    if (!_rectTransform)
        Helpers::ThrowMisconfigured(*this, "StoredResourceBackground", "has no _rectTransform");
    // Read before the first Resize, which writes this value back every time; a Resize ahead of it
    // would set the width to 0.
    _width = _rectTransform->GetRect().width;
    _subscribed = true;
    _storedResourcesUI->ActiveDisplaysCountChanged().Subscribe(this,
                                                               &StoredResourceBackground::OnActiveDisplaysCountChanged);
    Resize(_storedResourcesUI->CurrentActiveDisplaysCount());
}

float StoredResourceBackground::HeightFor(int visibleDisplays) const
{
    const StoredResourcesUI* column = _storedResourcesUI.Get();
    // Without this, a count of 0 would give the border minus one gap instead of 0.
    if (visibleDisplays <= 0 || !column)
        return 0.0f;
    // There is one gap fewer than counters: 3 counters 40 high, with gaps of 5 and a border of 10,
    // give 120 + 10 + 10 = 140.
    return column->DisplaySize().y * static_cast<float>(visibleDisplays) + _additionalSizeOnBorders +
           column->DistanceBetweenDisplays() * static_cast<float>(visibleDisplays - 1);
}

void StoredResourceBackground::OnActiveDisplaysCountChanged(StoredResourcesUI&, int count)
{
    Resize(count);
}

void StoredResourceBackground::Resize(int visibleDisplays)
{
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect)
        return;
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, _width);
    rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, HeightFor(visibleDisplays));
}

void StoredResourceBackground::OnDestroy()
{
    // Still false when Start threw on a missing reference, so there is nothing to undo.
    if (_subscribed)
        if (StoredResourcesUI* column = _storedResourcesUI.Get())
            column->ActiveDisplaysCountChanged().Unsubscribe(this,
                                                             &StoredResourceBackground::OnActiveDisplaysCountChanged);
}

void StoredResourceBackground::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_storedResourcesUI", _storedResourcesUI);
    visitor("_rectTransform", _rectTransform);
    visitor("_additionalSizeOnBorders", _additionalSizeOnBorders);
}

} // namespace Quorvane::UI::StoredResources
