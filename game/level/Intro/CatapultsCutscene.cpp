/*
 * Runs the catapult fire as one chained routine: StartLaunching starts OrderedLaunches, which
 * awaits InifiniteLaunching once the list is through. Both look a catapult up right before firing
 * it, so an entry that is gone by then is skipped while its wait still passes.
 */
#include "game/level/Intro/CatapultsCutscene.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/Extensions.h"

namespace Quorvane::Level::Intro
{

void CatapultsCutscene::Start()
{
    if (_catapults.empty())
        Helpers::ThrowMisconfigured(*this, "CatapultsCutscene", "has no _catapults");
}

void CatapultsCutscene::StartLaunching()
{
    StartRoutine(OrderedLaunches());
}

engine::Routine CatapultsCutscene::OrderedLaunches()
{
    for (std::size_t i = 0; i < _catapults.size(); ++i)
    {
        co_await engine::WaitForSeconds{_delayBetweenFirstLaunches.RandomValue()};
        if (Environment::Catapults::Catapult* catapult = _catapults[i].Get())
            catapult->Launch();
    }
    co_await InifiniteLaunching();
}

engine::Routine CatapultsCutscene::InifiniteLaunching()
{
    // Guards the random pick below, as this routine is public and can be run without Start's
    // check.
    if (_catapults.empty())
        co_return;
    for (int launch = 0; launch < InfiniteLaunchesCount; ++launch)
    {
        if (Environment::Catapults::Catapult* catapult = Extensions::RandomItem(_catapults).Get())
            catapult->Launch();
        // The wait follows the launch, so the first random shot comes right after the last ordered
        // one. With the default 1 to 2 s, 100 launches last 100 to 200 s.
        co_await engine::WaitForSeconds{_delayBetweenInfiniteLaunches.RandomValue()};
    }
}

void CatapultsCutscene::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_catapults", _catapults);
    visitor("_delayBetweenFirstLaunches", _delayBetweenFirstLaunches);
    visitor("_delayBetweenInfiniteLaunches", _delayBetweenInfiniteLaunches);
}

} // namespace Quorvane::Level::Intro
