#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Boot
{

// The characters sandbox's stand-in for an attacker: once handed a target it hits it from its left side, a fixed
// damage at a fixed interval, until the target dies or is gone. It runs per frame only while it has a living
// target.
class SandboxHitter final : public engine::Component
{
public:
    // The first hit lands on the hitter's next frame, the others one interval apart.
    void StartHitting(Characters::Character& target);
    void StopHitting();
    Characters::Character* Target() const { return _target.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;

private:
    int _damage = 30;           // [Limit: >= 0]
    float _interval = 0.5f;     // [Limit: > 0] [Units: s]
    float _sideDistance = 1.0f; // how far left of the target the blows come from [Units: wu]
    engine::Ref<Characters::Character> _target;
    float _sinceLastHit = 0.0f;
};

} // namespace Quorvane::Boot
