#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

namespace Quorvane::Environment::FisherHouse
{
class BuildingBoat;
class FakeBuildingBoat;
} // namespace Quorvane::Environment::FisherHouse

namespace Quorvane::Level
{
namespace FisherHouse
{
class EndlessRaidBringItemsFakeTarget;
} // namespace FisherHouse
} // namespace Quorvane::Level

namespace Quorvane::Tutorial::DetailedArrows
{
class DetailedArrowsTutorial;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The fisher house's own step, after the default bootstrap: its step-by-step arrows get the scene's progression,
// hero and arrows, the fake boat shows the endless call for raid goods, then all three start. A missing reference
// is an error naming this step and the field, before anything is constructed.
class FisherHouseBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 100; }
    void Bootstrap() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<DefaultSceneBootstrap> _defaultBootstrap;
    engine::Ref<Level::FisherHouse::EndlessRaidBringItemsFakeTarget> _endlessRaidBringItems;
    engine::Ref<Environment::FisherHouse::FakeBuildingBoat> _fakeBuildingBoat;
    // Held for the scene, not started: the real boat works once its Initialize is called.
    engine::Ref<Environment::FisherHouse::BuildingBoat> _buildingBoat;
    engine::Ref<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial> _detailedArrowsTutorial;
};

} // namespace Quorvane::Boot
