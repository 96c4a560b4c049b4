#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::FisherHouse
{

class EndlessRaidBringItemsFakeTarget;

// The boat the fisher house shows before the real one is built. It stands so far as the fisher-house step uses
// it: it keeps its endless goods target and whether it has started; the boat comes with the fisher house.
class FakeBuildingBoat final : public engine::Component
{
public:
    void SetEndlessItemTarget(EndlessRaidBringItemsFakeTarget& target);
    void Initialize() { _initialized = true; }

    // Null until set.
    EndlessRaidBringItemsFakeTarget* EndlessItemTarget() const;
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<EndlessRaidBringItemsFakeTarget> _endlessItemTarget;
    bool _initialized = false;
};

} // namespace Quorvane::Level::FisherHouse
