#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"
#include "game/core/Pools/ComponentStackPool.h"

#include <functional>
#include <map>
#include <memory>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Environment::Projectiles
{

class AllGameCombatStuffContainer;

// The scene's combat stuff: one pool per kind of the game's container, its items parented under this object,
// which Initialize puts at the world origin so that an item's local coordinates are world coordinates. A kind
// without a pool is logged as an error naming it and gives none; the caller goes on without it.
class CombatStuffCreatorPooled final : public engine::Component, public ICombatStuffCreator
{
public:
    static constexpr engine::Quaternion DEFAULT_ROTATION = engine::Quat::Identity;
    static constexpr engine::Vector3 DEFAULT_SCALE{1.0f, 1.0f, 1.0f};

    // The services every projectile gets; any may be missing, which skips its effects.
    void Construct(engine::Ref<Audio::IGlobalAudioPlayer> globalAudioPlayer,
                   engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                   engine::Ref<CameraStuff::ICameraController> cameraController);
    // Once, after Construct: projectile pools, then damage-zone pools, then indication-zone pools, each in the
    // container's order, with their first items made. A missing container, an empty template or a kind listed
    // twice is a configuration error naming it, and no pool is made.
    void Initialize();

    Projectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                 const engine::Quaternion& startRotation, const engine::Vector3& target,
                                 const engine::Quaternion& targetRotation, const engine::Vector3& scale,
                                 LandedCallback onLanded) override;
    Projectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                 const engine::Quaternion& startRotation, const engine::Vector3& target,
                                 const engine::Quaternion& targetRotation, LandedCallback onLanded) override;
    Projectile* LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                 const engine::Vector3& target, LandedCallback onLanded) override;
    void CreateDamageZone(DamageZoneType damageZoneType, const engine::Vector3& position, float radius, float workTime,
                          engine::Ref<Combat::ICombatTargetsList> ignoreTargets) override;
    IndicationZones::IndicationZone* ShowIndicationZone(IndicationZones::IndicationZoneType indicationZoneType,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation, float chargeTime,
                                                        float radius) override;

    bool IsInitialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    template <class T> using Pool = Quorvane::Pool::ComponentStackPool<T>;
    template <class TKey, class T> using Pools = std::map<TKey, std::unique_ptr<Pool<T>>>;

    template <class TKey, class T, class TData>
    void CheckPoolData(const std::vector<TData>& entries, std::string_view field, std::string_view family) const;
    template <class TKey, class T, class TData>
    void CreatePools(const std::vector<TData>& entries, Pools<TKey, T>& pools, std::function<void(T&)> construct);
    template <class TKey, class T> T* TakeItem(Pools<TKey, T>& pools, TKey kind, std::string_view family);

    engine::Ref<AllGameCombatStuffContainer> _allGameCombatStuffContainer;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    std::function<void(Projectile&)> _constructProjectile;
    std::function<void(DamageZone&)> _constructDamageZone;
    Pools<ProjectileType, Projectile> _projectilePools;
    Pools<DamageZoneType, DamageZone> _damageZonePools;
    Pools<IndicationZones::IndicationZoneType, IndicationZones::IndicationZone> _indicationZonePools;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::Projectiles
