/*
 * Builds the pools of projectiles, damage zones and indication zones from the container and hands
 * out their items on request. Construct has to run first, since it sets the functions that prepare
 * new items; Initialize then checks the lists and fills the three maps. Requests look up their
 * pool by kind in TakeItem, and the caller's values are then applied to the item it gives. A
 * request made before Initialize finds empty maps and is treated like a kind without a pool.
 */
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/AllGameCombatStuffContainer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Pools/ComponentInitializableFactory.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <set>
#include <string>

namespace Quorvane::Environment::Projectiles
{

namespace
{
// Looks the value up in the enum's name table for use in messages. A value the table lacks, such
// as a stale number in an asset, comes out as digits: 7 gives "7".
template <class TKey> std::string KindName(TKey kind)
{
    for (const engine::EnumValue& value : engine::EnumNames<TKey>::values)
        if (value.value == static_cast<std::int64_t>(kind))
            return value.name;
    return std::to_string(static_cast<std::int64_t>(kind));
}
} // namespace

void CombatStuffCreatorPooled::Construct(engine::Ref<Audio::IGlobalAudioPlayer> globalAudioPlayer,
                                         engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                                         engine::Ref<CameraStuff::ICameraController> cameraController)
{
    _globalAudioPlayer = std::move(globalAudioPlayer);
    _instancedParticlesPlayer = std::move(instancedParticlesPlayer);
    _cameraController = std::move(cameraController);
    // Captures the creator, not the three services, so an item prepared later gets whatever the
    // members hold at that moment. The function must not outlive the creator.
    _constructProjectile = [this](Projectile& projectile)
    { projectile.Construct(_globalAudioPlayer, _instancedParticlesPlayer, _cameraController); };
    // Damage zones need no services; the empty function only gives their pools something to call.
    _constructDamageZone = [](DamageZone&) {};
}

void CombatStuffCreatorPooled::Initialize()
{
    // A second call would otherwise check and build everything again. The flag is raised only
    // after the checks below, so a configuration error leaves the creator uninitialized.
    if (_initialized)
        return;
    const AllGameCombatStuffContainer* container = _allGameCombatStuffContainer.Get();
    if (!container)
        Helpers::ThrowMisconfigured(*this, "CombatStuffCreatorPooled", "has no _allGameCombatStuffContainer");
    // All three lists are checked before any item is made, so that a bad list leaves no half-built pools.
    CheckPoolData<ProjectileType, Projectile>(container->ProjectilePrefabs(), "_projectilePrefabs", "projectile");
    CheckPoolData<DamageZoneType, DamageZone>(container->DamageZonePrefabs(), "_damageZonePrefabs", "damage zone");
    CheckPoolData<IndicationZones::IndicationZoneType, IndicationZones::IndicationZone>(
        container->IndicationZonePrefabs(), "_indicationZonePrefabs", "indication zone");
    _initialized = true;

    // Items stand under the creator and move in its space, which is then the world's.
    engine::Transform& transform = GetTransform();
    transform.SetPositionAndRotation(engine::Vector3{0.0f}, engine::Quat::Identity);
    transform.SetLocalScale(DEFAULT_SCALE);

    // Each function is copied into the factories here, so a Construct that comes after this point
    // no longer changes how existing pools prepare their items. Indication zones get an empty
    // function, having nothing to be given.
    CreatePools<ProjectileType, Projectile>(container->ProjectilePrefabs(), _projectilePools, _constructProjectile);
    CreatePools<DamageZoneType, DamageZone>(container->DamageZonePrefabs(), _damageZonePools, _constructDamageZone);
    CreatePools<IndicationZones::IndicationZoneType, IndicationZones::IndicationZone>(
        container->IndicationZonePrefabs(), _indicationZonePools, nullptr);
}

// Stops at the first empty template but collects repeated kinds over the whole list, so that one
// error names them all. An empty list passes and simply yields no pools.
template <class TKey, class T, class TData>
void CombatStuffCreatorPooled::CheckPoolData(const std::vector<TData>& entries, std::string_view field,
                                             std::string_view family) const
{
    std::set<TKey> kinds;
    std::set<TKey> repeated;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const TData& entry = entries[i];
        if (!entry.Template)
            Helpers::ThrowMisconfigured(*this, "CombatStuffCreatorPooled",
                                        "lists an empty " + std::string(family) + " template at " + std::string(field) +
                                            "[" + std::to_string(i) + "] (" + KindName(entry.Type) + ")");
        // The insert fails from the second entry of a kind on. Entries of the kinds 0, 2, 0, 2, 0
        // leave both 0 and 2 in the repeated set, each once however often it recurs.
        if (!kinds.insert(entry.Type).second)
            repeated.insert(entry.Type);
    }
    if (repeated.empty())
        return;
    // Joins the names in the order of their enum values, not of the list: projectile kinds 2 and 0
    // give "'Fireball', 'ArrowDefault'".
    std::string names;
    for (TKey kind : repeated)
        names += (names.empty() ? "'" : ", '") + KindName(kind) + "'";
    Helpers::ThrowMisconfigured(*this, "CombatStuffCreatorPooled",
                                "lists more than one " + std::string(family) + " pool of the kind " + names + " in " +
                                    std::string(field));
}

// Makes one pool per entry, with the entry's start count and this object's transform as parent.
// The pool is initialized before it enters the map, so a lookup cannot meet one without its
// factory.
template <class TKey, class T, class TData>
void CombatStuffCreatorPooled::CreatePools(const std::vector<TData>& entries, Pools<TKey, T>& pools,
                                           std::function<void(T&)> construct)
{
    for (const TData& entry : entries)
    {
        T* itemTemplate = entry.Template.Get();
        auto pool = std::make_unique<Pool<T>>(itemTemplate, entry.StartCount, &GetTransform(), true);
        pool->Initialize(std::make_unique<Quorvane::Pool::ComponentInitializableFactory<T>>(itemTemplate, construct));
        // An emplace on a key already present would drop the new pool without a word;
        // CheckPoolData has ruled that out.
        pools.emplace(entry.Type, std::move(pool));
    }
}

// Uses find and not the index operator, which would insert a null pool for an unknown kind and
// make the next lookup succeed with it.
template <class TKey, class T>
T* CombatStuffCreatorPooled::TakeItem(Pools<TKey, T>& pools, TKey kind, std::string_view family)
{
    auto found = pools.find(kind);
    if (found == pools.end())
    {
        engine::Log::Error("CombatStuffCreatorPooled '" + GetGameObject().Name() + "' has no pool of the " +
                               std::string(family) + " kind '" + KindName(kind) + "'; none is given",
                           this);
        return nullptr;
    }
    return &found->second->GetItem();
}

// The overload that does the work; the two shorter ones fill in defaults and forward to it. With
// no pool for the kind, the callback is dropped without being called, so a caller that waits for
// the landing has to check the result.
Projectile* CombatStuffCreatorPooled::LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                                       const engine::Quaternion& startRotation,
                                                       const engine::Vector3& target,
                                                       const engine::Quaternion& targetRotation,
                                                       const engine::Vector3& scale, LandedCallback onLanded)
{
    Projectile* projectile = TakeItem(_projectilePools, projectileType, "projectile");
    // The launch comes before the return, so ignored targets and teams, which every launch clears,
    // are added by the caller afterwards, on the returned projectile.
    if (projectile)
        projectile->Launch(start, startRotation, target, targetRotation, scale, std::move(onLanded));
    return projectile;
}

Projectile* CombatStuffCreatorPooled::LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                                       const engine::Quaternion& startRotation,
                                                       const engine::Vector3& target,
                                                       const engine::Quaternion& targetRotation,
                                                       LandedCallback onLanded)
{
    return LaunchProjectile(projectileType, start, startRotation, target, targetRotation, DEFAULT_SCALE,
                            std::move(onLanded));
}

Projectile* CombatStuffCreatorPooled::LaunchProjectile(ProjectileType projectileType, const engine::Vector3& start,
                                                       const engine::Vector3& target, LandedCallback onLanded)
{
    return LaunchProjectile(projectileType, start, DEFAULT_ROTATION, target, DEFAULT_ROTATION, DEFAULT_SCALE,
                            std::move(onLanded));
}

void CombatStuffCreatorPooled::CreateDamageZone(DamageZoneType damageZoneType, const engine::Vector3& position,
                                                float radius, float workTime,
                                                engine::Ref<Combat::ICombatTargetsList> ignoreTargets)
{
    // None is a valid request for no zone, so it leaves before TakeItem would log a missing pool.
    if (damageZoneType == DamageZoneType::None)
        return;
    // The zone deals its first hit inside StartDamage, so targets may already be damaged when this
    // call returns. The ignore list therefore has to come in with the request.
    if (DamageZone* zone = TakeItem(_damageZonePools, damageZoneType, "damage zone"))
        zone->StartDamage(position, radius, workTime, std::move(ignoreTargets));
}

IndicationZones::IndicationZone*
CombatStuffCreatorPooled::ShowIndicationZone(IndicationZones::IndicationZoneType indicationZoneType,
                                             const engine::Vector3& position, const engine::Quaternion& rotation,
                                             float chargeTime, float radius)
{
    IndicationZones::IndicationZone* zone = TakeItem(_indicationZonePools, indicationZoneType, "indication zone");
    if (!zone)
        return nullptr;
    // A pooled zone still carries the values of its last use, so place, charge time and size are
    // all set before Show starts the filling.
    zone->SetPositionAndRotation(position, rotation);
    zone->SetChargeTime(chargeTime);
    zone->SetSize(radius);
    zone->Show();
    return zone;
}

void CombatStuffCreatorPooled::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only the container is visited; the services come from Construct and the pools from
    // Initialize.
    visitor("_allGameCombatStuffContainer", _allGameCombatStuffContainer);
}

} // namespace Quorvane::Environment::Projectiles
