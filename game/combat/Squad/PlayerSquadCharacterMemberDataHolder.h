#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Combat::PlayerSquad
{

class GlobalPlayerSquadData;
class PlayerSquadGlobalProgressData;
class SquadMemberData;
class SquadSoldierProgressData;

// Added to every spawned squad soldier: the link from the character back to its roster record, the tree node it
// is built from (kept in step with upgrades by whoever upgrades it) and the roster.
class PlayerSquadCharacterMemberDataHolder final : public engine::Component
{
public:
    void Construct(Characters::Character& character, GlobalPlayerSquadData& globalPlayerSquad,
                   std::shared_ptr<SquadMemberData> memberData, SquadSoldierProgressData& progressData);
    void UpdateCurrentProgressData(SquadSoldierProgressData& newProgressData);

    Characters::Character* Character() const { return _character.Get(); }
    const std::shared_ptr<SquadMemberData>& MemberData() const { return _memberData; }
    SquadSoldierProgressData* ProgressData() const { return _progressData.Get(); }
    GlobalPlayerSquadData* GlobalPlayerSquad() const { return _globalPlayerSquad.Get(); }
    // The roster's upgrade tree; null before Construct.
    PlayerSquadGlobalProgressData* GlobalPlayerSquadProgressData() const;

private:
    std::shared_ptr<SquadMemberData> _memberData;
    engine::Ref<SquadSoldierProgressData> _progressData;
    engine::Ref<Characters::Character> _character;
    engine::Ref<GlobalPlayerSquadData> _globalPlayerSquad;
};

} // namespace Quorvane::Combat::PlayerSquad
