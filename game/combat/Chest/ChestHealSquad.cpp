/*
 * Sends pooled healing orbs to the chest's surroundings when the chest opens. Start checks the
 * references, builds the pool and subscribes to the chest; the event then runs one sphere overlap,
 * filters the colliders down to living characters of the team and gives each a single orb. The
 * collider buffer and the list of healed characters are shared by all instances, so one pass has
 * to end before the next begins. OnDestroy takes the subscription back.
 */
#include "game/combat/Chest/ChestHealSquad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"
#include "game/combat/Combat/Contracts/IDamageable.h"
#include "game/combat/Combat/HealingOrb.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quorvane::Environment::Chests
{

namespace
{
// Shared by every heal chest: one pass at a time.
std::array<engine::Collider*, 128> OverlapResults{};

// Built on the first call and kept afterwards, so later passes reuse its capacity; a pass with
// more than 16 healed characters makes it grow.
std::vector<Combat::Health::IDamageable*>& HealedInPass()
{
    static std::vector<Combat::Health::IDamageable*> healed = []
    {
        std::vector<Combat::Health::IDamageable*> list;
        list.reserve(16);
        return list;
    }();
    return healed;
}
} // namespace

void ChestHealSquad::Start()
{
    if (!_chest)
        Helpers::ThrowMisconfigured(*this, "ChestHealSquad", "has no _chest");
    if (!_healOrbPrefab)
        Helpers::ThrowMisconfigured(*this, "ChestHealSquad", "has no _healOrbPrefab");
    // Without a particles player the orbs still heal, with no effect shown.
    if (Core::LevelServices::HasService<VFX::IInstancedParticlesPlayer>())
        _particlesPlayer.Reset(Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>());
    // Has to follow the lookup above: the lambda copies the player reference as it stands now, and
    // an orb is constructed only if that reference still leads to a player.
    _orbsPool = Quorvane::Pool::ComponentStackPool<Combat::Health::HealingOrb>::CreateInitializableFast(
        _healOrbPrefab.Get(), 0, &GetTransform(), true,
        [player = _particlesPlayer](Combat::Health::HealingOrb& orb)
        {
            if (VFX::IInstancedParticlesPlayer* particles = player.Get())
                orb.Construct(*particles);
        });
    _chest->Opened.Subscribe(this, &ChestHealSquad::OnChestOpened);
}

void ChestHealSquad::OnChestOpened(Chest&)
{
    std::vector<Combat::Health::IDamageable*>& healed = HealedInPass();
    healed.clear();
    const engine::Vector3 origin = GetTransform().Position();
    // The result says how many slots were filled, so the loop and the clean-up at the end stop
    // there.
    const int found = engine::Physics::OverlapSphere(origin, _healRadius, OverlapResults, Helpers::Layers::Character());
    for (int i = 0; i < found; ++i)
    {
        engine::Collider* collider = OverlapResults[static_cast<std::size_t>(i)];
        auto* provider =
            collider ? collider->GetGameObject().GetComponent<Combat::Health::IDamageableProvider>() : nullptr;
        if (!provider)
            continue;
        // The damageable's address is what identifies a character: one with three colliders turns
        // up three times and is skipped on the second and third.
        Combat::Health::IDamageable& damageable = provider->Damageable();
        if (std::find(healed.begin(), healed.end(), &damageable) != healed.end())
            continue;
        // A damageable without an owner has no team to compare and gets no orb.
        const Combat::ICombatTarget* owner = damageable.OwnerCombatTarget();
        if (!damageable.IsAlive() || !owner || owner->Team() != _teamToHeal.Get())
            continue;
        Combat::Health::HealingOrb& orb = _orbsPool->GetItem();
        orb.SetHealHealthAmount(_healAmount);
        // Each orb starts at its own random point around this object, at most _maxOffsetFromOrigin
        // away, so several orbs do not begin in one spot.
        orb.ChaseAndHeal(origin + engine::Random::InsideUnitSphere() * _maxOffsetFromOrigin, damageable);
        healed.push_back(&damageable);
    }
    // The buffer outlives the pass; clearing the used slots keeps it from holding pointers to
    // colliders that may be destroyed later.
    std::fill(OverlapResults.begin(), OverlapResults.begin() + found, nullptr);
}

// The chest may already be gone, or was never set, hence the check before unsubscribing.
void ChestHealSquad::OnDestroy()
{
    if (Chest* chest = _chest.Get())
        chest->Opened.Unsubscribe(this, &ChestHealSquad::OnChestOpened);
}

void ChestHealSquad::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_healAmount", _healAmount);
    visitor("_teamToHeal", _teamToHeal);
    visitor("_maxOffsetFromOrigin", _maxOffsetFromOrigin);
    visitor("_healRadius", _healRadius);
    visitor("_healOrbPrefab", _healOrbPrefab);
    visitor("_chest", _chest);
}

} // namespace Quorvane::Environment::Chests
