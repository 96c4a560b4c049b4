/*
 * Keeps a spawned soldier's links exactly as Construct receives them, sharing ownership of the
 * member record, and lets the tree node alone be swapped afterwards.
 */
#include "game/combat/Squad/PlayerSquadCharacterMemberDataHolder.h"

#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"

#include <utility>

namespace Quorvane::Combat::PlayerSquad
{

void PlayerSquadCharacterMemberDataHolder::Construct(Characters::Character& character,
                                                     GlobalPlayerSquadData& globalPlayerSquad,
                                                     std::shared_ptr<SquadMemberData> memberData,
                                                     SquadSoldierProgressData& progressData)
{
    _character.Reset(&character);
    _globalPlayerSquad.Reset(&globalPlayerSquad);
    _memberData = std::move(memberData);
    _progressData.Reset(&progressData);
}

// Replaces only the node; the character, the record and the roster stay as Construct set them.
void PlayerSquadCharacterMemberDataHolder::UpdateCurrentProgressData(SquadSoldierProgressData& newProgressData)
{
    _progressData.Reset(&newProgressData);
}

PlayerSquadGlobalProgressData* PlayerSquadCharacterMemberDataHolder::GlobalPlayerSquadProgressData() const
{
    // Asks the roster on each call instead of caching the tree, so the answer follows whichever
    // tree the roster returns now.
    const GlobalPlayerSquadData* roster = _globalPlayerSquad.Get();
    return roster ? roster->SquadProgressionData() : nullptr;
}

} // namespace Quorvane::Combat::PlayerSquad
