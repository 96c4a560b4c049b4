#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::FisherHouse
{
class EndlessRaidBringItemsFakeTarget;
}

namespace Quorvane::Environment::FisherHouse
{

// The boat the fisher house shows before the real one is built. It stands so far as the fisher-house step uses
// it: it keeps its endless goods target and whether it has started; the boat comes with the fisher house.
class FakeBuildingBoat final : public engine::Component
{
public:
    void SetEndlessItemTarget(Level::FisherHouse::EndlessRaidBringItemsFakeTarget& target);
    void Initialize() { _initialized = true; }

    // Null until set.
    Level::FisherHouse::EndlessRaidBringItemsFakeTarget* EndlessItemTarget() const;
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Level::FisherHouse::EndlessRaidBringItemsFakeTarget> _endlessItemTarget;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::FisherHouse
