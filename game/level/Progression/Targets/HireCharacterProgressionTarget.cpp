/*
 * Completes the step when the soldier of its own upgrade zone is hired, and makes up for the hire
 * in the roster when completion is forced. A frame after being shown, the step enables the zone
 * and subscribes to the creator's hire event, which OnSoldierHireCompleted narrows down to that
 * zone. Both ways end in CompleteTarget, which stops listening, marks the step opened and
 * announces it.
 */
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Progression/Contracts/MissionData.h"

namespace Quorvane::Level::Progression
{

using Combat::PlayerSquad::SoldierUpgradeZone;
using Combat::PlayerSquad::SquadChillUpgradeZoneCreator;

void HireCharacterProgressionTarget::CompleteTarget()
{
    Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get();
    SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get();
    // Each link from the provider and the creator down to the member may be missing. A gap leaves
    // a null here, which skips the roster work while the step still completes.
    Combat::PlayerSquad::GlobalPlayerSquadData* roster = zones ? zones->GlobalPlayerSquadData() : nullptr;
    Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder* holder =
        provider ? provider->GetUpgradeZone().PlayerSquadCharacterMember() : nullptr;
    const auto member = holder ? holder->MemberData() : nullptr;
    // After a real hire the roster already has the member, so the block is skipped and he is
    // neither upgraded nor added twice.
    if (roster && member && !roster->HasSquadMember(*member))
    {
        Combat::PlayerSquad::SquadSoldierProgressData* node = holder->ProgressData();
        Combat::PlayerSquad::SquadSoldierProgressData* hired = node ? node->NextFirstProgression() : nullptr;
        // A candidate at the start level moves one node along his progression before he joins. A
        // member past the start level, or one whose node has no successor, joins with the level he
        // has.
        if (member->IsStartLevel() && hired)
        {
            member->UpgradeToNextLevel(*hired);
            // The holder moves to the same node as the member, otherwise it would still describe
            // the candidate's level.
            holder->UpdateCurrentProgressData(*hired);
        }
        roster->UpdateOrAddSquadMemberData(member);
    }
    // Ends listening before the completion is announced, so a later hire report from this zone
    // does not complete the step a second time.
    if (zones)
        zones->SoldierHireCompleted.Unsubscribe(this, &HireCharacterProgressionTarget::OnSoldierHireCompleted);
    MarkOpened();
    InvokeCompleted();
}

void HireCharacterProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                   Quorvane::Progression::LevelProgression&,
                                                   engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    // May come back empty when the scene has no such service; OnInitialized reports that.
    _squadChillUpgradeZoneCreator.Reset(Core::LevelServices::GetService<SquadChillUpgradeZoneCreator>());
}

void HireCharacterProgressionTarget::OnInitialized()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "HireCharacterProgressionTarget", "has no _characterProvider");
    if (!_squadChillUpgradeZoneCreator)
        Helpers::ThrowMisconfigured(*this, "HireCharacterProgressionTarget",
                                    "found no SquadChillUpgradeZoneCreator among the level services");
}

void HireCharacterProgressionTarget::OnShowed()
{
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { EnableZone(); });
}

void HireCharacterProgressionTarget::EnableZone()
{
    // The zone belongs to the provider while the hire event belongs to the creator, so the two are
    // reached through separate references.
    if (Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get())
        provider->GetUpgradeZone().EnableZone();
    if (SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get())
        zones->SoldierHireCompleted.Subscribe(this, &HireCharacterProgressionTarget::OnSoldierHireCompleted);
}

void HireCharacterProgressionTarget::OnSoldierHireCompleted(SoldierUpgradeZone& zone)
{
    // The creator's event passes the zone concerned, and zones of other steps may report through
    // it too. Comparing addresses lets through just the zone this step's provider holds.
    Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get();
    if (!provider || &zone != &provider->GetUpgradeZone())
        return;
    // With the flag off, the zone is left on after the hire.
    if (_disableUpgradeZoneAfterUpgrade)
        zone.DisableZone();
    CompleteTarget();
}

void HireCharacterProgressionTarget::OnDestroy()
{
    // Covers a step destroyed before its hire, when CompleteTarget has not removed the handler.
    if (SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get())
        zones->SoldierHireCompleted.UnsubscribeAll(this);
}

void HireCharacterProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_disableUpgradeZoneAfterUpgrade", _disableUpgradeZoneAfterUpgrade);
    visitor("_characterProvider", _characterProvider);
}

} // namespace Quorvane::Level::Progression
