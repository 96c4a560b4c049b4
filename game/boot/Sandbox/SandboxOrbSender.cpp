/*
 * Sends healing orbs from a pool on a repeating timer. Initialize checks the settings and builds
 * the pool; until then Update does nothing. At the end of each period Update asks MostWounded for
 * a target and, if there is one, takes an orb from the pool and sets it chasing. Each orb made is
 * also recorded in _madeOrbs, from which FreeOrbsCount works out how many are idle.
 */
#include "game/boot/Sandbox/SandboxOrbSender.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/HealingOrb.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Pools/ComponentInitializableFactory.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

using Combat::Health::HealingOrb;

// Defined here, where HealingOrb is a complete type: the header only forward-declares it, and
// destroying the pool may need the full type.
SandboxOrbSender::SandboxOrbSender() = default;
SandboxOrbSender::~SandboxOrbSender() = default;

void SandboxOrbSender::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_orbTemplate", _orbTemplate);
    visitor("_orbsStartCount", _orbsStartCount);
    visitor("_sendPeriod", _sendPeriod);
    visitor("_fighters", _fighters);
}

void SandboxOrbSender::Initialize(VFX::IInstancedParticlesPlayer& particlesPlayer)
{
    if (!_orbTemplate)
        Helpers::ThrowMisconfigured(*this, "SandboxOrbSender", "has no _orbTemplate");
    // Written as a negated comparison so that a NaN period is rejected too.
    if (!(_sendPeriod > 0.0f))
        Helpers::ThrowMisconfigured(*this, "SandboxOrbSender", "has a _sendPeriod of 0 or less");
    for (std::size_t i = 0; i < _fighters.size(); ++i)
        if (!_fighters[i])
            Helpers::ThrowMisconfigured(*this, "SandboxOrbSender", "has no _fighters[" + std::to_string(i) + "]");
    // The callback below outlives this call, so it holds a Ref and looks the player up again for
    // each orb made.
    engine::Ref<VFX::IInstancedParticlesPlayer> player(particlesPlayer);
    // A negative start count is taken as 0 here, since casting it to size_t would ask for an
    // enormous reservation.
    _madeOrbs.reserve(static_cast<std::size_t>(_orbsStartCount > 0 ? _orbsStartCount : 0) + 4);
    _pool = Quorvane::Pool::ComponentStackPool<HealingOrb>::CreateInitializableFast(
        _orbTemplate.Get(), _orbsStartCount, &GetTransform(), true,
        [this, player](HealingOrb& orb)
        {
            if (VFX::IInstancedParticlesPlayer* particles = player.Get())
                orb.Construct(*particles);
            ++_madeOrbsCount;
            _madeOrbs.emplace_back(&orb);
        });
}

int SandboxOrbSender::FreeOrbsCount() const
{
    // Judged by each orb's active flag, not by asking the pool; destroyed orbs are skipped.
    int free = 0;
    for (const engine::Ref<HealingOrb>& orb : _madeOrbs)
        if (orb && !orb->GetGameObject().ActiveSelf())
            ++free;
    return free;
}

Characters::Character* SandboxOrbSender::MostWounded() const
{
    Characters::Character* mostWounded = nullptr;
    int mostLost = 0;
    for (const engine::Ref<Characters::Character>& fighter : _fighters)
    {
        Characters::Character* character = fighter.Get();
        if (!character || !character->Health().IsAlive())
            continue;
        // Wounds are compared in points, not as a share of full health: a fighter at 450 of 500
        // (50 lost) goes before one at 60 of 100 (40 lost).
        const int lost = character->Health().FullHealth() - character->Health().Health();
        // The strict comparison starting from 0 leaves out unhurt fighters and gives a tie to the
        // earlier one in the list.
        if (lost > mostLost)
        {
            mostLost = lost;
            mostWounded = character;
        }
    }
    return mostWounded;
}

void SandboxOrbSender::Update()
{
    if (!_pool)
        return;
    _passedTime += engine::Time::DeltaTime();
    if (_passedTime < _sendPeriod)
        return;
    // Reset before the target is looked for, so a period with nobody wounded is used up and the
    // next try comes a full period later. Time beyond the period is dropped, not carried over.
    _passedTime = 0.0f;
    Characters::Character* target = MostWounded();
    if (!target)
        return;
    HealingOrb& orb = _pool->GetItem();
    ++_sentCount;
    orb.ChaseAndHeal(GetTransform().Position(), target->Damageable());
}

} // namespace Quorvane::Boot
