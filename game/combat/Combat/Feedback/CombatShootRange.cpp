/*
 * Shows and hides a range ring as enemies come near an archer and leave. Start checks the
 * references and binds to the character's combat, or leaves Update to poll until the bow add-on
 * has one. Bind subscribes to the enemy events, sizes the ring and sets its first state; after
 * that the two event handlers drive the displayer.
 */
#include "game/combat/Combat/Feedback/CombatShootRange.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/CharacterBowCombat.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Combat::VFX
{

void CombatShootRange::Start()
{
    if (!_bowRangeCombat)
        Helpers::ThrowMisconfigured(*this, "CombatShootRange", "has no _bowRangeCombat");
    if (!_scaleDisplayer)
        Helpers::ThrowMisconfigured(*this, "CombatShootRange", "has no _scaleDisplayer");
    if (!_visual)
        Helpers::ThrowMisconfigured(*this, "CombatShootRange", "has no _visual");
    _scaleDisplayer->Initialize();
    // Leaving here binds nothing and keeps _waitingForCombat false, so neither Update nor an enemy
    // event brings the ring back.
    if (!_bowRangeCombat->HasAllServicesForWork())
    {
        HideImmediate();
        return;
    }
    if (CharacterCombat* combat = _bowRangeCombat->BaseMeleeCombat())
        Bind(*combat);
    else
        _waitingForCombat = true;
}

void CombatShootRange::Update()
{
    if (!_waitingForCombat)
        return;
    CharacterBowCombat* bowCombat = _bowRangeCombat.Get();
    // With the bow add-on gone no combat can arrive any more, so the polling ends.
    if (!bowCombat)
    {
        _waitingForCombat = false;
        return;
    }
    if (CharacterCombat* combat = bowCombat->BaseMeleeCombat())
        Bind(*combat);
}

void CombatShootRange::Bind(CharacterCombat& combat)
{
    // Cleared first so that Update does not bind again, which would subscribe the handlers a
    // second time.
    _waitingForCombat = false;
    _boundCombat.Reset(&combat);
    combat.FoundFirstEnemy.Subscribe(this, &CombatShootRange::OnFoundFirstEnemy);
    combat.LastEnemyExited.Subscribe(this, &CombatShootRange::OnLastEnemyExited);
    // The radius is read once at binding; a later change of the detector does not resize the ring.
    const float radius = combat.EnemiesSearcher().DetectorRadius();
    _visual->SetLocalScale(engine::Vector3{radius});
    // Enemies may have been found before the binding, and their event is then already past, so the
    // current state is asked for directly and shown without a transition.
    if (combat.HasEnemiesNearBy())
        _scaleDisplayer->ShowImmediate();
    else
        HideImmediate();
}

void CombatShootRange::OnDestroy()
{
    // Uses the combat remembered by Bind, the one that holds the subscriptions; if none was ever
    // bound there is nothing to undo.
    if (CharacterCombat* combat = _boundCombat.Get())
    {
        combat->FoundFirstEnemy.UnsubscribeAll(this);
        combat->LastEnemyExited.UnsubscribeAll(this);
    }
}

void CombatShootRange::OnFoundFirstEnemy(CharacterCombat&)
{
    if (_bowRangeCombat && _bowRangeCombat->EquippedWithBow())
        ShowZone();
}

void CombatShootRange::OnLastEnemyExited(CharacterCombat&)
{
    // Hides without asking about the bow, as it may have been put away since the ring was shown.
    HideZone();
}

void CombatShootRange::ShowZone()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->Show();
}

void CombatShootRange::HideZone()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->Hide();
}

void CombatShootRange::HideImmediate()
{
    if (Displayer::ScaleDisplayer* displayer = _scaleDisplayer.Get())
        displayer->HideImmediate();
}

void CombatShootRange::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_bowRangeCombat", _bowRangeCombat);
    visitor("_scaleDisplayer", _scaleDisplayer);
    visitor("_visual", _visual);
}

} // namespace Quorvane::Combat::VFX
