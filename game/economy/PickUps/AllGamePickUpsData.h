#pragma once

#include "engine/core/Ref.h"
#include "engine/serialize/Asset.h"
#include "game/economy/PickUps/Contracts/PickUp.h"

#include <vector>

namespace Quorvane::Environment::PickUps
{

// The pick-up templates of the game, at most one per type.
class AllGamePickUpsData final : public engine::Asset
{
public:
    const std::vector<engine::Ref<PickUp>>& AllGamePickUps() const { return _allGamePickUps; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<PickUp>> _allGamePickUps;
};

} // namespace Quorvane::Environment::PickUps
