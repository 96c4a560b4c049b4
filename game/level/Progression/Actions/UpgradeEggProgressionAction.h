#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

namespace Quorvane::Environment::MainCity
{
class DragonEgg;
}

namespace Quorvane::Level::Progression::Actions
{

// Grows the main city's dragon egg by a step.
class UpgradeEggProgressionAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override {}
    // Without an egg the run stops.
    void Initialize() override;
    void InvokeAction() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Environment::MainCity::DragonEgg> _dragonEgg;
};

} // namespace Quorvane::Level::Progression::Actions
