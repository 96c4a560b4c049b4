#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"

#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

namespace Quorvane::Combat
{

void SquadChillUpgradeZoneCreator::Construct(PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                                             PlayerSquad::PlayerSquadCreator& playerSquadCreator,
                                             IGameHandWeapons& gameHandWeapons, UI::MainCanvas& mainCanvas)
{
    _globalPlayerSquadData.Reset(&globalPlayerSquadData);
    _playerSquadCreator.Reset(&playerSquadCreator);
    _gameHandWeapons.Reset(&gameHandWeapons);
    _mainCanvas.Reset(&mainCanvas);
}

} // namespace Quorvane::Combat
