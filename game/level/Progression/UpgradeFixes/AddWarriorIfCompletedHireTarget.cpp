/*
 * Adds a hired soldier to the squad roster when his hire step is done but his key is not found
 * there. Start works as a chain of early exits: step not opened, no roster or provider, soldier
 * already present. Only past these does it create the member from the provider's data and climb
 * the progression tree one node at a time.
 */
#include "game/level/Progression/UpgradeFixes/AddWarriorIfCompletedHireTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"
#include "game/level/Progression/Targets/HireCharacterProgressionTarget.h"

#include <memory>
#include <string>

namespace Quorvane::Level::Progression::UpgradeFixes
{

using Combat::PlayerSquad::GlobalPlayerSquadData;

void AddWarriorIfCompletedHireTarget::Start()
{
    HireCharacterProgressionTarget* hire = _hireProgressionTarget.Get();
    if (!hire)
        Helpers::ThrowMisconfigured(*this, "AddWarriorIfCompletedHireTarget", "has no _hireProgressionTarget");
    if (!hire->IsOpened())
        return;
    _globalPlayerSquad.Reset(Core::ProjectServices::GetService<GlobalPlayerSquadData>());
    GlobalPlayerSquadData* roster = _globalPlayerSquad.Get();
    const Cutscenes::CharacterProviderSquadMemberUpgradeZone* provider = hire->CharacterProvider();
    if (!roster || !provider)
        return;
    const Combat::PlayerSquad::UniqueSquadMemberKey* key = provider->OptionalUniqueSoldierKey();
    const std::string uniqueKey = key ? key->UniqueSoldierKey() : std::string();
    std::shared_ptr<Combat::PlayerSquad::SquadMemberData> member;
    // Makes the component repeatable: once the roster knows the key, later starts leave the
    // soldier and his level alone.
    if (roster->HasSoldierWithUniqueKey(uniqueKey, member))
        return;
    // Checked only when a soldier really has to be created, because both are dereferenced just
    // below; a provider lacking them raises no error while the exits above apply.
    if (!provider->SoldierProgressData() || !provider->HeadData())
        Helpers::ThrowMisconfigured(*this, "AddWarriorIfCompletedHireTarget",
                                    "has a hire step whose provider has no _soldierProgressData or _headData");
    member = roster->CreateOnlySquadMemberData(provider->SoldierName(), uniqueKey, *provider->SoldierProgressData(),
                                               *provider->HeadData());
    // The counter starts at the new member's level: from 1 with a target of 3 it takes the values
    // 1 and 2, giving two upgrades. A target at or under the starting level gives none.
    for (int level = member->Level(); level < _targetSoldierLevel; ++level)
    {
        // Read anew on each pass, since the upgrade below moves him to another node and the next
        // variant hangs on that one.
        const Combat::PlayerSquad::SquadSoldierProgressData* node = member->CurrentProgressData();
        const Combat::PlayerSquad::SquadSoldierProgressData* next = node ? node->NextFirstProgression() : nullptr;
        // The top of the tree: he stays where he is.
        if (!next)
            break;
        member->UpgradeToNextLevel(*next);
        roster->UpdateOrAddSquadMemberData(member);
    }
}

void AddWarriorIfCompletedHireTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_hireProgressionTarget", _hireProgressionTarget);
    visitor("_targetSoldierLevel", _targetSoldierLevel);
}

} // namespace Quorvane::Level::Progression::UpgradeFixes
