#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::UI
{

class FloatingWindowsCanvas;

// The level's UI root, a level service. Of its screens, the floating windows stand so far.
class MainCanvas : public engine::Component, public ILevelService
{
public:
    // Null when the canvas has none set.
    FloatingWindowsCanvas* FloatingWindows() const { return _floatingWindows.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<FloatingWindowsCanvas> _floatingWindows;
};

} // namespace Quorvane::UI
