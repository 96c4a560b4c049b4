#pragma once

#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/level/Arrows/Contracts/PointsPath.h"

#include <functional>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::UI::Details
{
class TimeLeftTimerText;
}

namespace Quorvane::Combat::Raid
{
class ActiveRaidData;
}

namespace Quorvane::Map
{

// A running raid on the world map: travels from the main city to the raid's map point along its route, waits
// there while the raid is fought and travels back, with the time left of the current stage. A tap asks the
// map's windows for that raid's progress. Pooled by the map's icons; its route is recomputed at every
// attachment and kept between uses.
class GlobalMapSquadIcon final : public MapInteractablePoint,
                                 public Quorvane::Pool::IInitializable,
                                 public Quorvane::Pool::IReleaseable<GlobalMapSquadIcon>,
                                 public Quorvane::Pool::IResetable
{
public:
    using ShowRaidProgressRequest = std::function<void(Core::Raids::StaticRaidData&)>;

    static constexpr int PATH_CAPACITY = 64;

    GlobalMapSquadIcon();

    // The map's own construction of its points (a tap on the map reaches the icon through its collider).
    using MapInteractablePoint::Construct;
    // The click sound of a tap and where a tap asks for the raid's progress.
    void Construct(Audio::IGlobalAudioPlayer& audioPlayer, ShowRaidProgressRequest requestShowRaidProgress);
    // Initialises the time label and hides it at once.
    void Initialize() override;

    // Follows the raid from now on: placed at once, its time shown. The route is expected in PathToFollow().
    void AttachToRaid(Combat::Raid::ActiveRaidData& raidData, engine::Component& startPoint,
                      engine::Component& targetPoint);
    // At the stage's fraction of the route going out, at the raid point while raiding, and back again while
    // returning; the label shows the stage's time left in whole seconds.
    void UpdatePositionAndTime();
    // A tap: while attached, the good click and a request for the raid's progress.
    void Activate() override;

    Quorvane::Pool::ReleasedEvent<GlobalMapSquadIcon>& Released() override { return _released; }
    // Lets the raid go, switches the icon off and gives it back.
    void Release() override;
    // Clears the attachment: no raid, no points.
    void ResetData() override;

    Combat::Raid::ActiveRaidData* Raid() const { return _attachedToRaid ? _raid.Get() : nullptr; }
    Environment::PointingArrows::PointsPath& PathToFollow() { return _pathToFollow; }
    const Environment::PointingArrows::PointsPath& PathToFollow() const { return _pathToFollow; }
    bool IsAttachedToRaid() const { return _attachedToRaid; }
    engine::Component* StartPoint() const { return _startPoint.Get(); }
    engine::Component* TargetPoint() const { return _targetPoint.Get(); }
    // What the time label shows: the stage's time left. [Units: s]
    float TimeLeft() const { return _timeLeft; }
    bool IsTimeLeftShown() const { return _isTimeLeftShown; }
    // Null when the icon has none set.
    UI::Details::TimeLeftTimerText* TimeLeftText() const { return _timeLeftText.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<UI::Details::TimeLeftTimerText> _timeLeftText;
    ShowRaidProgressRequest _requestShowRaidProgress;
    Environment::PointingArrows::PointsPath _pathToFollow;
    bool _attachedToRaid = false;
    // Owned by the raids service; cleared when the raid returns, before the service lets it go.
    engine::Ref<Combat::Raid::ActiveRaidData> _raid;
    engine::Ref<engine::Component> _startPoint;
    engine::Ref<engine::Component> _targetPoint;
    float _timeLeft = 0.0f;
    bool _isTimeLeftShown = false;
    Quorvane::Pool::ReleasedEvent<GlobalMapSquadIcon> _released;
};

} // namespace Quorvane::Map
