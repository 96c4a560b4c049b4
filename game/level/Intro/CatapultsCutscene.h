#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Helpers/RangeFloat.h"

#include <vector>

namespace Quorvane::Environment::Catapults
{
class Catapult;
}

namespace Quorvane::Level::Intro
{

// The catapults firing at the bridge: first each one in list order, each after a short wait, then a long run of
// launches from random ones with longer waits between. The routines run on this component: they end when its
// object is switched off or destroyed.
class CatapultsCutscene final : public engine::Component
{
public:
    // How many launches the endless run makes before it stops.
    static constexpr int InfiniteLaunchesCount = 100;

    // Starts the ordered launches (and after them the endless ones) on this component.
    void StartLaunching();
    // Each catapult once, in list order, each after a wait in `_delayBetweenFirstLaunches`; then the endless run.
    engine::Routine OrderedLaunches();
    // InfiniteLaunchesCount launches of random catapults, each followed by a wait in `_delayBetweenInfiniteLaunches`.
    engine::Routine InifiniteLaunching();

    const std::vector<engine::Ref<Environment::Catapults::Catapult>>& Catapults() const { return _catapults; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // An empty `_catapults` is a configuration error.
    void Start() override;

private:
    std::vector<engine::Ref<Environment::Catapults::Catapult>> _catapults;
    // [Units: s]
    Helpers::RangeFloat _delayBetweenFirstLaunches{0.2f, 0.3f};
    // [Units: s]
    Helpers::RangeFloat _delayBetweenInfiniteLaunches{1.0f, 2.0f};
};

} // namespace Quorvane::Level::Intro
