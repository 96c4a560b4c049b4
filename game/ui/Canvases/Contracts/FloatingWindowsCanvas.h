#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Transform;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::UI
{

class CraftBenchOrderDisplay;

// The scene canvas of windows that follow world objects. It has one craft bench window for all benches: it
// follows the bench that asked for it last. Its start-raid window stands so far as the raid offers drive it: it
// keeps whom it follows and for which raid.
class FloatingWindowsCanvas : public engine::Component
{
public:
    // Makes the bench window follow the node and returns it, not shown by this call. The canvas must have its
    // window set (a configuration error otherwise).
    CraftBenchOrderDisplay& ShowCraftBenchDisplay(engine::Transform& followTarget);

    engine::Transform* CraftBenchDisplayTarget() const { return _followTarget.Get(); }

    // Shows the start-raid window for the raid over the node, following it.
    void ShowOpenRaidWindow(engine::Transform& followTarget, Core::Raids::StaticRaidData& raid);
    void HideOpenRaidWindow();
    bool OpenRaidWindowShown() const { return _openRaidWindowShown; }
    engine::Transform* OpenRaidWindowTarget() const { return _openRaidWindowTarget.Get(); }
    Core::Raids::StaticRaidData* OpenRaidWindowRaid() const { return _openRaidWindowRaid.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<CraftBenchOrderDisplay> _craftBenchOrderDisplay;
    engine::Ref<engine::Transform> _followTarget;
    bool _openRaidWindowShown = false;
    engine::Ref<engine::Transform> _openRaidWindowTarget;
    engine::Ref<Core::Raids::StaticRaidData> _openRaidWindowRaid;
};

} // namespace Quorvane::UI
