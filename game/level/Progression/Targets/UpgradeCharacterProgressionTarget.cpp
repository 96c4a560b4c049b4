/*
 * Drives one soldier's upgrade as a progression step. OnConstructed fetches the zones' service,
 * OnInitialized rejects a step that lacks it or its provider, and OnShowed hands over to
 * EnableCharacter a frame later. EnableCharacter records the soldier's node in _startProgressData,
 * switches his zone on and subscribes to UpgradeCompleted. The report comes back through
 * OnUpgradeCompleted, which filters by soldier and calls CompleteTarget. CompleteTarget may also
 * be called directly, and compares the recorded node with the current one to tell which case it is
 * in.
 */
#include "game/level/Progression/Targets/UpgradeCharacterProgressionTarget.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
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

using Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder;
using Combat::PlayerSquad::SquadChillUpgradeZoneCreator;
using Combat::PlayerSquad::SquadSoldierProgressData;

void UpgradeCharacterProgressionTarget::CompleteTarget()
{
    // Both references are read once and may be null here: without a provider the upgrade is
    // skipped, without the service the roster stays null and nothing is unsubscribed, yet the step
    // still completes.
    SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get();
    Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get();
    if (provider)
    {
        PlayerSquadCharacterMemberDataHolder& holder = provider->GetSquadMemberDataHolder();
        const auto& member = holder.MemberData();
        SquadSoldierProgressData* node = holder.ProgressData();
        SquadSoldierProgressData* upgraded = node ? node->NextFirstProgression() : nullptr;
        Combat::PlayerSquad::GlobalPlayerSquadData* roster = zones ? zones->GlobalPlayerSquadData() : nullptr;
        // Not upgraded yet, as in a forced completion.
        if (member && upgraded && roster && member->CurrentProgressData() == _startProgressData.Get())
        {
            // The member moves first, then the holder's own node, then the roster receives the
            // changed member. Handing him to the roster before the upgrade would pass on the old
            // state.
            member->UpgradeToNextLevel(*upgraded);
            holder.UpdateCurrentProgressData(*upgraded);
            roster->UpdateOrAddSquadMemberData(member);
        }
    }
    // Dropped before completion is announced, so a later upgrade of the same soldier cannot run
    // CompleteTarget a second time.
    if (zones)
        zones->UpgradeCompleted.Unsubscribe(this, &UpgradeCharacterProgressionTarget::OnUpgradeCompleted);
    MarkOpened();
    InvokeCompleted();
}

void UpgradeCharacterProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                      Quorvane::Progression::LevelProgression&,
                                                      engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _squadChillUpgradeZoneCreator.Reset(Core::LevelServices::GetService<SquadChillUpgradeZoneCreator>());
}

void UpgradeCharacterProgressionTarget::OnInitialized()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "UpgradeCharacterProgressionTarget", "has no _characterProvider");
    if (!_squadChillUpgradeZoneCreator)
        Helpers::ThrowMisconfigured(*this, "UpgradeCharacterProgressionTarget",
                                    "found no SquadChillUpgradeZoneCreator among the level services");
}

void UpgradeCharacterProgressionTarget::OnShowed()
{
    // Until that frame has passed, no start node is recorded and no upgrade report is heard.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { EnableCharacter(); });
}

void UpgradeCharacterProgressionTarget::EnableCharacter()
{
    Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get();
    if (!provider)
        return;
    Characters::Character& character = provider->GetCharacter();
    if (Characters::CharacterMovementBase* movement = character.Movement(); movement && _teleportToCurrentPoint)
        movement->TeleportTo(GetTransform().Position(), GetTransform().Forward());
    Combat::PlayerSquad::SoldierUpgradeZone& zone = provider->GetUpgradeZone();
    const auto& member = provider->GetSquadMemberDataHolder().MemberData();
    // The node has to be taken before experience is added and the zone comes on, because
    // CompleteTarget treats any other current node as an upgrade already made.
    _startProgressData.Reset(member ? member->CurrentProgressData() : nullptr);
    // The node's whole target is given, not the difference: with a target of 100 the call passes
    // 100 even if he has gathered 30 already.
    if (member && _autoAddExpirienceForUpgrade && _startProgressData)
        member->AddExperience(_startProgressData->TargetXpToProgress());
    zone.EnableZone();
    if (SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get())
        zones->UpgradeCompleted.Subscribe(this, &UpgradeCharacterProgressionTarget::OnUpgradeCompleted);
}

void UpgradeCharacterProgressionTarget::OnUpgradeCompleted(PlayerSquadCharacterMemberDataHolder& soldier)
{
    Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = _characterProvider.Get();
    // UpgradeCompleted carries the holder of the upgraded soldier, so holders are compared by
    // address and another soldier's upgrade leaves this step waiting.
    if (!provider || &soldier != &provider->GetSquadMemberDataHolder())
        return;
    if (_disableUpgradeZoneAfterUpgrade)
        provider->GetUpgradeZone().DisableZone();
    CompleteTarget();
}

void UpgradeCharacterProgressionTarget::OnDestroy()
{
    // A step destroyed before its upgrade is still subscribed, and the event would otherwise call
    // into a dead object.
    if (SquadChillUpgradeZoneCreator* zones = _squadChillUpgradeZoneCreator.Get())
        zones->UpgradeCompleted.UnsubscribeAll(this);
}

void UpgradeCharacterProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    // The service and the start node are left out of the visited fields, since OnConstructed and
    // EnableCharacter fill them at run time.
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_autoAddExpirienceForUpgrade", _autoAddExpirienceForUpgrade);
    visitor("_disableUpgradeZoneAfterUpgrade", _disableUpgradeZoneAfterUpgrade);
    visitor("_teleportToCurrentPoint", _teleportToCurrentPoint);
    visitor("_characterProvider", _characterProvider);
}

} // namespace Quorvane::Level::Progression
