#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::Boot
{

// The squad sandbox's gate: the first time the hero walks through it in a load, the whole roster is selected and
// spawned around him into his squad, as a raid with him would.
class SquadSandboxGate final : public engine::Component
{
public:
    bool Opened() const { return _opened; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnHeroEntered(Characters::Player& hero);

    engine::Ref<Triggers::PlayerTrigger> _playerTrigger;
    bool _opened = false;
};

} // namespace Quorvane::Boot
