#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Progression
{
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Progression
{

// The step of the hero reaching a place: its trigger comes on when the step becomes active (unless other code is
// to switch it on) and goes off at the hero's entry, which completes the step, or only tells so when the step is
// to be finished by other code.
class GetToPointProgressTarget final : public ProgressTargetWithRecord<Quorvane::Progression::SimpleMessageMissionData>
{
public:
    using PlayerEnteredEvent = engine::Event<Characters::Player&, GetToPointProgressTarget&>;

    bool CanSafelySkip() const override { return true; }
    // The trigger stays off.
    void OpenFromLoadedData() override;
    // The trigger goes off, then the step completes.
    void CompleteTarget() override;

    Triggers::PlayerTrigger* PlayerTrigger() const { return _playerTrigger.Get(); }

    // The hero entered a step that is not finished by his entry; the trigger is off by then.
    PlayerEnteredEvent PlayerEnteredWithoutCompleting;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A step without its trigger is a configuration error; the trigger starts off.
    void OnInitialized() override;
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    void OnPlayerEntered(Characters::Player& player);
    bool _finishOnPlayerEntered = true;
    bool _dontActivateTrigger = false;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
};

} // namespace Quorvane::Level::Progression
