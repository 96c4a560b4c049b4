#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Level::FisherHouse
{

// The fisher house's endless call for raid goods, shown on the fake boat. It stands so far as the fisher-house
// step uses it: it notes whether it has started; the goods come with the fisher house.
class EndlessRaidBringItemsFakeTarget final : public engine::Component
{
public:
    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace Quorvane::Level::FisherHouse
