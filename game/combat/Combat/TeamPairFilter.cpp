/*
 * Spares the physics step the pairs between a detector and the bodies of its own team. BitOf hands
 * each team a bit from one table shared by the whole program, and Apply writes it to the colliders
 * of both objects. Apply has to run again after a team change, as the colliders hold plain
 * numbers.
 */
#include "game/combat/Combat/TeamPairFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Triggers/BaseTrigger.h"

#include <array>

namespace Quorvane::Combat
{

namespace
{
// A team's bit is 1 + its slot, so that bit 0 stays in every detector's mask for the colliders of no team. A slot
// is taken again only once its team is gone.
constexpr std::uint32_t AllBits = ~0u;
// Slot 0 gives bit value 2 and slot 30 gives 1u << 31, the highest that fits.
std::array<engine::Ref<CombatTeam>, 31> teamSlots;
} // namespace

std::uint32_t TeamPairFilter::BitOf(const CombatTeam* team)
{
    if (!team || team->IsEnemy(team))
        return 0;
    std::size_t free = teamSlots.size();
    // The search goes on past a free slot, since the team may already hold a later one and must
    // not get two bits.
    for (std::size_t slot = 0; slot < teamSlots.size(); ++slot)
    {
        const CombatTeam* held = teamSlots[slot].Get();
        if (held == team)
            return 1u << (slot + 1);
        if (!held && free == teamSlots.size())
            free = slot;
    }
    if (free == teamSlots.size())
        return 0;
    teamSlots[free].Reset(const_cast<CombatTeam*>(team));
    return 1u << (free + 1);
}

void TeamPairFilter::Apply(Characters::Character& character, CombatTargetTrigger& detector)
{
    engine::GameObject& body = character.GetGameObject();
    engine::GameObject& sphere = detector.GetGameObject();
    if (&body == &sphere || HasOtherTriggers(body, nullptr) || HasOtherTriggers(sphere, &detector))
        return;
    // For bit 2 the body's group is 2 and the detector's mask 0xFFFFFFFD, which share no bit. For
    // bit 0 both values are all ones, which also wipes an earlier team's bit.
    const std::uint32_t bit = BitOf(character.Team());
    SetOnColliders(body, bit ? bit : AllBits, AllBits);
    SetOnColliders(sphere, AllBits, AllBits & ~bit);
}

bool TeamPairFilter::HasOtherTriggers(const engine::GameObject& object, const CombatTargetTrigger* detector)
{
    for (const auto& component : object.Components())
    {
        const auto* trigger = dynamic_cast<const Triggers::BaseTrigger*>(component.get());
        if (trigger && trigger != detector)
            return true;
    }
    return false;
}

void TeamPairFilter::SetOnColliders(engine::GameObject& object, std::uint32_t group, std::uint32_t mask)
{
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<engine::Collider*>(component.get()))
            collider->SetPairFilter(group, mask);
}

} // namespace Quorvane::Combat
