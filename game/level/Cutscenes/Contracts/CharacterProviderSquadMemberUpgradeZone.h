#pragma once

#include "engine/core/Ref.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"

#include <memory>
#include <string>

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::Combat::PlayerSquad
{
class PlayerSquadCharacterMemberDataHolder;
class SoldierUpgradeZone;
class SquadMemberData;
class SquadSoldierProgressData;
class UniqueSquadMemberKey;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Level::Cutscenes
{

// A squad soldier with his hire or upgrade zone, made at the provider's place on the first request. A unique key
// the roster already holds brings that member back (his level and name); otherwise a fresh record is made, which
// takes one unique id and stays out of the roster until he is hired.
class CharacterProviderSquadMemberUpgradeZone final : public CharacterProviderBase
{
public:
    Characters::Character& GetCharacter() override;
    Combat::PlayerSquad::SoldierUpgradeZone& GetUpgradeZone();
    Combat::PlayerSquad::PlayerSquadCharacterMemberDataHolder& GetSquadMemberDataHolder();
    const std::shared_ptr<Combat::PlayerSquad::SquadMemberData>& GetMemberData();

    const std::string& SoldierName() const { return _soldierName; }
    void SetSoldierName(std::string name) { _soldierName = std::move(name); }
    Combat::PlayerSquad::UniqueSquadMemberKey* OptionalUniqueSoldierKey() const;
    void SetOptionalUniqueSoldierKey(Combat::PlayerSquad::UniqueSquadMemberKey* key);
    Combat::PlayerSquad::SquadSoldierProgressData* SoldierProgressData() const;
    void SetSoldierProgressData(Combat::PlayerSquad::SquadSoldierProgressData* data);
    Characters::Visual::CharacterData* HeadData() const;
    void SetHeadData(Characters::Visual::CharacterData* data);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Makes the soldier when there is none or he was destroyed.
    void CreateWhenNeeded();

    std::string _soldierName;
    engine::Ref<Combat::PlayerSquad::UniqueSquadMemberKey> _optionalUniqueSoldierKey;
    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _soldierProgressData;
    engine::Ref<Characters::Visual::CharacterData> _headData;
    bool _enableUpgradeZone = true;
    engine::Ref<Characters::Character> _character;
    engine::Ref<Combat::PlayerSquad::SoldierUpgradeZone> _soldierUpgradeZone;
    std::shared_ptr<Combat::PlayerSquad::SquadMemberData> _squadMemberData;
};

} // namespace Quorvane::Level::Cutscenes
