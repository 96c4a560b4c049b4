/*
 * Launches a catapult at a steady period: Start checks the wiring, and Update gathers frame time
 * and fires when a period is full.
 */
#include "game/boot/Sandbox/SandboxCatapultTimer.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Boot
{

void SandboxCatapultTimer::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_catapult", _catapult);
    visitor("_launchPeriod", _launchPeriod);
}

void SandboxCatapultTimer::Start()
{
    if (!_catapult)
        Helpers::ThrowMisconfigured(*this, "SandboxCatapultTimer", "has no _catapult");
    // Written as a negated comparison so that NaN is refused too.
    if (!(_launchPeriod > 0.0f))
        Helpers::ThrowMisconfigured(*this, "SandboxCatapultTimer", "has a _launchPeriod of 0 or less");
}

void SandboxCatapultTimer::Update()
{
    Environment::Catapults::Catapult* catapult = _catapult.Get();
    if (!catapult)
        return;
    _passedTime += engine::Time::DeltaTime();
    // One launch a frame at most: a long frame does not fire a volley.
    if (_passedTime < _launchPeriod)
        return;
    // The remainder is kept, so the rhythm does not slip: with a period of 2, a time of 2.1 leaves
    // 0.1.
    _passedTime -= _launchPeriod;
    // After a long frame the backlog is dropped: 5 leaves 3, more than a period of 2, so counting
    // restarts at 0.
    if (_passedTime > _launchPeriod)
        _passedTime = 0.0f;
    ++_launchCount;
    catapult->Launch();
}

} // namespace Quorvane::Boot
