#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::CameraStuff
{
struct LookData;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
}

namespace Quorvane::WorldJobs::Openers
{

class WorldOpener;

// What the parts below the economy (the camera's tours) need of an opener's variant choice: when it starts,
// where to look meanwhile, and the step whose completion ends it.
class IWorldOpenerSelection
{
public:
    using VisualsList = std::vector<engine::Ref<StaticOpenVisualData>>;
    using SelectionsEvent = engine::Event<WorldOpener&, const VisualsList&>;

    // The opener seen through this contract, for callers that know it only by name.
    static IWorldOpenerSelection& Of(WorldOpener& opener);

    // Raised with the opener and its variants once its zone is paid, or when a component starts the choice.
    SelectionsEvent SelectionsStarted;

    // The camera request while the player chooses; the field of view may be empty (the default one).
    virtual CameraStuff::LookData LookSelectVisualPosition() const = 0;
    // The progression step whose Completed ends the choice.
    virtual Level::Progression::ProgressTarget& SelectionStep() = 0;

protected:
    IWorldOpenerSelection() = default;
    virtual ~IWorldOpenerSelection() = default;
};

} // namespace Quorvane::WorldJobs::Openers
