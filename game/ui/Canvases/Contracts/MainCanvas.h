#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::UI
{

class FloatingWindowsCanvas;
class OfferClaimUI;
class SpentResourcesCanvas;

// The level's UI root, a level service. Of its screens, the floating windows, the offer claim screen and the
// spent-resources canvas stand so far.
class MainCanvas : public engine::Component, public ILevelService
{
public:
    // Null when the canvas has none set.
    FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }
    // Null when the canvas has none set.
    OfferClaimUI* OfferClaimScreen() const { return _offerClaimUI.Get(); }
    // Null when the canvas has none set.
    SpentResourcesCanvas* SpentResources() const { return _spentResourcesCanvas.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<FloatingWindowsCanvas> _floatingWindows;
    engine::Ref<OfferClaimUI> _offerClaimUI;
    engine::Ref<SpentResourcesCanvas> _spentResourcesCanvas;
};

} // namespace Quorvane::UI
