#pragma once

#include "engine/core/Ref.h"
#include "game/core/Events/Action.h"

#include <vector>

namespace Quorvane::WorldJobs::VisualResults
{
class VisualResult;
}

namespace Quorvane::WorldJobs
{

// Runs a job's one-shot visuals: plays them, advances the active ones every frame, newest first, and lets go of
// each when it raises Completed. Its lists keep their capacity, so steady play allocates nothing.
class VisualResultPlayer
{
public:
    using VisualList = std::vector<engine::Ref<VisualResults::VisualResult>>;

    void Initialize();
    // [Units: s]
    void Update(float deltaTime);
    // From the list's last visual to its first; a visual already active is played again (which restarts it).
    void AddVisualsToPlay(const VisualList& visuals);
    // Lets go of every active visual, then plays the list.
    void SetNewVisualResultsToPlay(const VisualList& visuals);
    // Lets go of the listed visuals without calling them; each keeps whatever it shows.
    void RemovePlayingVisuals(const VisualList& visuals);

    int ActiveVisualsCount() const { return static_cast<int>(_activeVisualResults.size()); }
    bool IsActive(const VisualResults::VisualResult& visual) const;

private:
    void OnVisualResultCompleted(VisualResults::VisualResult& visual);
    void Release(VisualResults::VisualResult& visual);

    VisualList _activeVisualResults;
    Helpers::Action<VisualResults::VisualResult&> _visualResultCompleted;
};

} // namespace Quorvane::WorldJobs
