#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane
{
class CompleteRaidProgressTarget;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::FloatingWindows
{
class FloatingWindowsCanvas;
}

namespace Quorvane::Offers
{

// Offers the start-raid window while its raid step is the active one: the hero in its trigger sees the window
// over him. A step done already switches the offer off for good; a step still to come switches the trigger on a
// delay after it becomes active (and only while it is still not done), its completion off again.
//
// The trigger must sit on another object than this component: switching it off switches its object off, and the
// delay runs on this component's object.
class OpenRaidOffer : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // The step, the trigger and the floating windows must be set (a configuration error otherwise).
    void Start() override;
    void OnDestroy() override;

private:
    void OnStepBecameActive(Level::Progression::ProgressTarget& step);
    void OnStepCompleted(Level::Progression::ProgressTarget& step);
    void EnableTriggerIfStepNotDone();
    void OnPlayerEntered(Characters::Player& player);
    void OnPlayerExited(Characters::Player& player);

    engine::Ref<CompleteRaidProgressTarget> _completeRaidTarget;
    float _delayBeforeShow = 2.0f;
    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    engine::Ref<UI::FloatingWindows::FloatingWindowsCanvas> _floatingWindows;
};

} // namespace Quorvane::Offers
