#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::UI
{

class CraftBenchOrderDisplay;

// The scene canvas of windows that follow world objects. It has one craft bench window for all benches: it
// follows the bench that asked for it last.
class FloatingWindowsCanvas : public engine::Component
{
public:
    // Makes the bench window follow the node and returns it, not shown by this call. The canvas must have its
    // window set (a configuration error otherwise).
    CraftBenchOrderDisplay& ShowCraftBenchDisplay(engine::Transform& followTarget);

    engine::Transform* CraftBenchDisplayTarget() const { return _followTarget.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CraftBenchOrderDisplay> _craftBenchOrderDisplay;
    engine::Ref<engine::Transform> _followTarget;
};

} // namespace Quorvane::UI
