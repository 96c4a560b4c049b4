#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Environment::Raid
{
class RaidGates;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Level::Intro
{

// Shuts the gates behind the hero the first time he walks into the trigger; once a scene load.
class CloseGatesTrigger final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Without its gates or trigger it is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntered(Characters::Player& hero);

    engine::Ref<Environment::Raid::RaidGates> _gates;
    engine::Ref<Triggers::PlayerTrigger> _trigger;
};

} // namespace Quorvane::Level::Intro
