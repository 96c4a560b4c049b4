/*
 * Keeps the list of running visuals and drives them from start to completion. A visual is
 * subscribed to and listed before it is played, since some results complete inside Play. Its
 * Completed then leads through OnVisualResultCompleted to Release, which unsubscribes it and takes
 * it off the list. Initialize has to run before visuals are added, because the action bound there
 * is the one added to and removed from Completed.
 */
#include "game/economy/WorldJobs/VisualResultPlayer.h"

#include "game/economy/WorldJobs/Contracts/VisualResult.h"

#include <algorithm>

namespace Quorvane::WorldJobs
{

void VisualResultPlayer::Initialize()
{
    _visualResultCompleted =
        Helpers::Action<VisualResults::VisualResult&>::Bind<&VisualResultPlayer::OnVisualResultCompleted>(*this);
    _activeVisualResults.reserve(8);
}

bool VisualResultPlayer::IsActive(const VisualResults::VisualResult& visual) const
{
    return std::any_of(_activeVisualResults.begin(), _activeVisualResults.end(),
                       [&visual](const engine::Ref<VisualResults::VisualResult>& active)
                       { return active.Get() == &visual; });
}

void VisualResultPlayer::Update(float deltaTime)
{
    // A visual may complete (and leave the list) or make others complete while it is advanced.
    for (int i = static_cast<int>(_activeVisualResults.size()) - 1; i >= 0; --i)
    {
        // One step may remove several entries. With 5 listed and i at 4, a visual that takes three
        // off leaves 2, so i = 3 and i = 2 are skipped and the walk goes on at 1.
        if (i >= static_cast<int>(_activeVisualResults.size()))
            continue;
        if (VisualResults::VisualResult* visual = _activeVisualResults[static_cast<std::size_t>(i)].Get())
            visual->UpdateVisualAnimation(deltaTime);
    }
}

void VisualResultPlayer::AddVisualsToPlay(const VisualList& visuals)
{
    for (auto it = visuals.rbegin(); it != visuals.rend(); ++it)
    {
        VisualResults::VisualResult* visual = it->Get();
        if (!visual)
            continue;
        // Keeps a replayed visual to one entry and one subscription, which is what Release takes
        // away.
        if (!IsActive(*visual))
        {
            visual->Completed.Add(_visualResultCompleted);
            _activeVisualResults.emplace_back(*visual);
        }
        visual->Play();
    }
}

void VisualResultPlayer::SetNewVisualResultsToPlay(const VisualList& visuals)
{
    // Each round removes one entry, by Release or, when the reference has gone null, by pop_back,
    // so the loop comes to an end.
    while (!_activeVisualResults.empty())
    {
        if (VisualResults::VisualResult* visual = _activeVisualResults.back().Get())
            Release(*visual);
        else
            _activeVisualResults.pop_back();
    }
    AddVisualsToPlay(visuals);
}

void VisualResultPlayer::RemovePlayingVisuals(const VisualList& visuals)
{
    for (const auto& visual : visuals)
        if (visual && IsActive(*visual))
            Release(*visual);
}

void VisualResultPlayer::OnVisualResultCompleted(VisualResults::VisualResult& visual)
{
    Release(visual);
}

void VisualResultPlayer::Release(VisualResults::VisualResult& visual)
{
    visual.Completed.Remove(_visualResultCompleted);
    auto it = std::find_if(_activeVisualResults.begin(), _activeVisualResults.end(),
                           [&visual](const engine::Ref<VisualResults::VisualResult>& active)
                           { return active.Get() == &visual; });
    if (it != _activeVisualResults.end())
        _activeVisualResults.erase(it);
}

} // namespace Quorvane::WorldJobs
