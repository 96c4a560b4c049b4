#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class RectTransform;
}

namespace Quorvane::UI::StoredResources
{

class StoredResourcesUI;

// The panel behind the HUD column, as tall as the shown counters with their gaps and a border, and flat when none
// shows. It works by itself from its start, whether the column started before it or not.
class StoredResourceBackground final : public engine::Component
{
public:
    // The panel's height for n shown counters. [Units: px]
    float HeightFor(int visibleDisplays) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnActiveDisplaysCountChanged(StoredResourcesUI& sender, int count);
    void Resize(int visibleDisplays);

    engine::Ref<StoredResourcesUI> _storedResourcesUI;
    engine::Ref<engine::RectTransform> _rectTransform;
    // Added once to a non-empty column (both borders together). [Units: px]
    float _additionalSizeOnBorders = 10.0f;
    float _width = 0.0f;
    bool _subscribed = false;
};

} // namespace Quorvane::UI::StoredResources
