/*
 * Supplies a squad soldier together with his upgrade zone and his member record, which are
 * produced in one step and belong together. Each of the four getters that hand these out first
 * runs CreateWhenNeeded, so whichever is called first triggers the creation and the others reuse
 * its result. Creation takes the roster from the level's zone creator, finds or makes the member
 * record, has the zone built around it at this component's place, and finally switches the zone on
 * or off.
 */
#include "game/level/Cutscenes/Contracts/CharacterProviderSquadMemberUpgradeZone.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"
#include "game/combat/Squad/SoldierUpgradeZone.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Squad/UniqueSquadMemberKey.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"

namespace Quorvane::Level::Cutscenes
{

using Combat::PlayerSquad::GlobalPlayerSquadData;
using Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder;
using Combat::PlayerSquad::SoldierUpgradeZone;
using Combat::PlayerSquad::SquadMemberData;

Characters::Character& CharacterProviderSquadMemberUpgradeZone::GetCharacter()
{
    CreateWhenNeeded();
    return *_character;
}

SoldierUpgradeZone& CharacterProviderSquadMemberUpgradeZone::GetUpgradeZone()
{
    CreateWhenNeeded();
    return *_soldierUpgradeZone;
}

PlayerSquadCharacterMemberDataHolder& CharacterProviderSquadMemberUpgradeZone::GetSquadMemberDataHolder()
{
    CreateWhenNeeded();
    // The holder can be dereferenced after a creation because CreateWhenNeeded takes the character
    // from it and throws when that yields none.
    return *_soldierUpgradeZone->PlayerSquadCharacterMember();
}

const std::shared_ptr<SquadMemberData>& CharacterProviderSquadMemberUpgradeZone::GetMemberData()
{
    CreateWhenNeeded();
    // This is a reference to the kept pointer, which a later creation replaces; a caller who needs
    // this very record for longer should copy the shared pointer.
    return _squadMemberData;
}

void CharacterProviderSquadMemberUpgradeZone::CreateWhenNeeded()
{
    // Both must still exist. If just one was destroyed, for example the zone while the soldier
    // lives, the whole set is made again and both references are replaced.
    if (_character && _soldierUpgradeZone)
        return;
    auto* zonesCreator = Core::LevelServices::GetService<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>();
    if (!zonesCreator)
        Helpers::ThrowMisconfigured(*this, "CharacterProviderSquadMemberUpgradeZone",
                                    "found no SquadChillUpgradeZoneCreator among the level services");
    GlobalPlayerSquadData* roster = zonesCreator->GlobalPlayerSquadData();
    if (!roster)
        Helpers::ThrowMisconfigured(*this, "CharacterProviderSquadMemberUpgradeZone",
                                    "found the SquadChillUpgradeZoneCreator without its roster");

    const std::string key = _optionalUniqueSoldierKey ? _optionalUniqueSoldierKey->UniqueSoldierKey() : std::string();
    std::shared_ptr<SquadMemberData> member;
    // On a hit the roster fills `member`, and neither the progress data nor the head data is
    // needed. They are checked only inside this branch, so a provider for a known soldier may
    // leave them empty.
    if (!roster->HasSoldierWithUniqueKey(key, member))
    {
        if (!_soldierProgressData)
            Helpers::ThrowMisconfigured(*this, "CharacterProviderSquadMemberUpgradeZone",
                                        "has no _soldierProgressData");
        if (!_headData)
            Helpers::ThrowMisconfigured(*this, "CharacterProviderSquadMemberUpgradeZone", "has no _headData");
        member = roster->CreateOnlySquadMemberData(_soldierName, key, *_soldierProgressData, *_headData);
    }

    SoldierUpgradeZone& zone =
        zonesCreator->CreateSingleSquadMemberForUpgrade(member, GetTransform().Position(), GetTransform().Rotation());
    _squadMemberData = member;
    _soldierUpgradeZone.Reset(&zone);
    // A zone without a holder and a holder without a character both end as an empty reference, so
    // the single check below covers the two cases.
    _character.Reset(zone.PlayerSquadCharacterMember() ? zone.PlayerSquadCharacterMember()->Character() : nullptr);
    if (!_character)
        Helpers::ThrowMisconfigured(*this, "CharacterProviderSquadMemberUpgradeZone",
                                    "got an upgrade zone without its soldier");
    // The switch is read only at creation and set explicitly either way, so the zone's own initial
    // state does not matter here.
    if (_enableUpgradeZone)
        zone.EnableZone();
    else
        zone.DisableZone();
}

Combat::PlayerSquad::UniqueSquadMemberKey* CharacterProviderSquadMemberUpgradeZone::OptionalUniqueSoldierKey() const
{
    return _optionalUniqueSoldierKey.Get();
}

void CharacterProviderSquadMemberUpgradeZone::SetOptionalUniqueSoldierKey(
    Combat::PlayerSquad::UniqueSquadMemberKey* key)
{
    // As with the other setters, a change after the soldier is made has no effect on him; it is
    // read at the next creation.
    _optionalUniqueSoldierKey.Reset(key);
}

Combat::PlayerSquad::SquadSoldierProgressData* CharacterProviderSquadMemberUpgradeZone::SoldierProgressData() const
{
    return _soldierProgressData.Get();
}

void CharacterProviderSquadMemberUpgradeZone::SetSoldierProgressData(
    Combat::PlayerSquad::SquadSoldierProgressData* data)
{
    _soldierProgressData.Reset(data);
}

Characters::Visual::CharacterData* CharacterProviderSquadMemberUpgradeZone::HeadData() const
{
    return _headData.Get();
}

void CharacterProviderSquadMemberUpgradeZone::SetHeadData(Characters::Visual::CharacterData* data)
{
    _headData.Reset(data);
}

void CharacterProviderSquadMemberUpgradeZone::Reflect(engine::FieldVisitor& visitor)
{
    // Only the authored settings are visited. The character, zone and member record are runtime
    // results and are left out.
    CharacterProviderBase::Reflect(visitor);
    visitor("_soldierName", _soldierName);
    visitor("_optionalUniqueSoldierKey", _optionalUniqueSoldierKey);
    visitor("_soldierProgressData", _soldierProgressData);
    visitor("_headData", _headData);
    visitor("_enableUpgradeZone", _enableUpgradeZone);
}

} // namespace Quorvane::Level::Cutscenes
