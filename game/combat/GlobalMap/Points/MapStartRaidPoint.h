#pragma once

#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"

#include <span>
#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::Core
{
class SceneData;
namespace Raids
{
class StaticRaidData;
class StaticRaidGroupData;
} // namespace Raids
} // namespace Quorvane::Core

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::UI::Map
{
class RaidMapPointUI;
}

namespace Quorvane::Map
{

// A raid group on the map: a tap opens the group's raid selection. Its label tells whether it can be attacked and
// how many of its raids were completed; it glows while it holds the pending mission raid. A disabled point's
// collider is off, so taps go through it.
class MapStartRaidPoint final : public MapInteractablePoint
{
public:
    // The label shows the group's name; the glow is stopped and cleared.
    void Initialize() override;
    void Activate() override;

    bool HasRaid(const Core::Raids::StaticRaidData* raid) const;
    bool HasCompletedRaids(const Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer) const;
    // The tap collider and the label.
    void SetRaidEnabled(bool enabled);
    // Enabled exactly when a raid of the group was completed at least once; the label gets count and total.
    void UpdateCompletedCount(const Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer);
    bool HasRaidWithScene(const Core::SceneData& sceneData) const;
    // Glows and enables the point when the group holds the raid; otherwise stops and clears the glow, leaving the
    // enabled state alone.
    void TryActivateGlowFor(const Core::Raids::StaticRaidData* raidData);

    Core::Raids::StaticRaidGroupData* RaidsGroup() const { return _raids.Get(); }
    std::span<const engine::Ref<Core::Raids::StaticRaidData>> AllRaidsAsSpan() const;
    const std::vector<engine::Ref<Core::Raids::StaticRaidData>>& AllRaidsAsList() const;
    bool RaidEnabled() const { return _raidEnabled; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    void RequireGroup() const;

    engine::Ref<Core::Raids::StaticRaidGroupData> _raids;
    engine::Ref<UI::Map::RaidMapPointUI> _ui;
    engine::Ref<engine::ParticleSystem> _activeRaidGlow;
    bool _raidEnabled = false;
};

} // namespace Quorvane::Map
