#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/economy/PickUps/AllGamePickUpsData.h"
#include "game/economy/PickUps/Contracts/IPickUpsCreator.h"
#include "game/economy/PickUps/Contracts/PickUp.h"

#include <map>
#include <memory>

namespace Quorvane::Environment::PickUps
{

// The scene's pick-ups: one stack pool per type, under this object, starting empty; a new item gets the scene's
// particle player and is initialised, a reused one comes back at its recorded scale.
class PickUpsCreator final : public engine::Component, public IPickUpsCreator
{
public:
    void Construct(engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer);
    // One pool per template type; a second template of a type is refused with an error, the earlier one kept.
    void Initialize();

    PickUp* CreatePickUp(PickUpType pickUpType, const engine::Vector3& position,
                         const engine::Quaternion& rotation) override;

    bool HasPoolOf(PickUpType pickUpType) const { return _allPools.contains(pickUpType); }
    // The template behind a type's pool; null without one.
    PickUp* TemplateOf(PickUpType pickUpType) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<AllGamePickUpsData> _allGamePickUpsData;
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    std::map<PickUpType, std::unique_ptr<Quorvane::Pool::ComponentStackPool<PickUp>>> _allPools;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PickUps
