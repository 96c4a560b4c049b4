/*
 * Creates one soldier who can be hired and places his upgrade zone at this object's position and
 * rotation. Bootstrap reaches the roster through the zone creator, seeds the main inventory if the
 * roster is untouched, then makes the candidate and enables his zone. The candidate and the zone
 * are kept for the accessors.
 */
#include "game/boot/Sandbox/SquadSandboxCandidateMaker.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"

namespace Quorvane::Boot
{

void SquadSandboxCandidateMaker::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_soldierName", _soldierName);
    visitor("_soldierProgressData", _soldierProgressData);
    visitor("_headData", _headData);
    visitor("_firstLoadSeed", _firstLoadSeed);
}

void SquadSandboxCandidateMaker::Bootstrap()
{
    constexpr const char* self = "SquadSandboxCandidateMaker";
    if (!_soldierProgressData)
        Helpers::ThrowMisconfigured(*this, self, "has no _soldierProgressData");
    if (!_headData)
        Helpers::ThrowMisconfigured(*this, self, "has no _headData");
    // A missing zone creator and one that has no roster yet end in the same error, as both mean
    // this step came too early.
    auto* zones = Core::LevelServices::GetService<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>();
    Combat::PlayerSquad::GlobalPlayerSquadData* roster = zones ? zones->GlobalPlayerSquadData() : nullptr;
    if (!roster)
        Helpers::ThrowMisconfigured(*this, self, "runs before the scene's SquadChillUpgradeZoneCreator has started");
    // Must come before the candidate is created: he takes a new id, after which the store would no
    // longer look like a first load. The two conditions together keep a store with ids handed out,
    // or with members, from being seeded again.
    if (roster->NextUniqueId() == 0 && roster->AllSquadMembers().empty())
        Seed();
    _candidate = roster->CreateOnlySquadMemberData(_soldierName, "", *_soldierProgressData, *_headData);
    Combat::PlayerSquad::SoldierUpgradeZone& zone =
        zones->CreateSingleSquadMemberForUpgrade(_candidate, GetTransform().Position(), GetTransform().Rotation());
    zone.EnableZone();
    _candidateZone.Reset(&zone);
}

void SquadSandboxCandidateMaker::Seed()
{
    auto* inventory = Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>();
    if (!inventory)
        Helpers::ThrowMisconfigured(*this, "SquadSandboxCandidateMaker", "found no main inventory to seed");
    MetaStorages::IMetaStorage* into = nullptr;
    // Units go in one at a time, so an entry with an Amount of 3 makes three calls. An entry
    // without a type, or with an Amount of 0 or less, adds nothing.
    for (const WorldResources::ResourcesAmountData& entry : _firstLoadSeed)
        if (WorldResources::WorldResourceType* type = entry.ResourceType.Get())
            for (int i = 0; i < entry.Amount; ++i)
                inventory->TryAddResource(*type, into);
}

} // namespace Quorvane::Boot
