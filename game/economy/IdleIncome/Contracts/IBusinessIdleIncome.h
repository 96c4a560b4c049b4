#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeUpdater.h"

#include <span>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Core::GameProgression::IdleIncome
{

// The income of finished scenes: what they produced while the game was closed (read and cleared by the inventory
// at a scene load) and what they produce in real time while the player is elsewhere. No income pays nothing.
class IBusinessIdleIncome : public IProjectService
{
public:
    using ProducedNewResourcesEvent = engine::Event<SceneData&, WorldResources::WorldResourceType&, int>;

    virtual std::span<IdleIncomeUpdater> AllIncomeUpdaters() = 0;
    virtual int IncomeUpdatersCount() const = 0;
    // (scene, kind, amount): units produced now for another finished scene.
    virtual ProducedNewResourcesEvent& ProducedNewResources() = 0;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
