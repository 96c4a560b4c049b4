#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

namespace Quorvane::Interactions
{
class SequenceInteraction;
}

namespace Quorvane::Level::Progression::Actions
{

// Starts a designer sequence with its own start delay.
class StartSequenceProgressionAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override {}
    // Without a sequence the run stops.
    void Initialize() override;
    void InvokeAction() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<Interactions::SequenceInteraction> _sequenceToStart;
};

} // namespace Quorvane::Level::Progression::Actions
