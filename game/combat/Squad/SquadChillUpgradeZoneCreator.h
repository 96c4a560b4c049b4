#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::UI
{
class MainCanvas;
}

namespace Quorvane::Combat
{

class IGameHandWeapons;
namespace PlayerSquad
{
class GlobalPlayerSquadData;
class PlayerSquadCreator;
} // namespace PlayerSquad

// The zone where the hero's soldiers rest and are upgraded, a level service. It stands so far as the scene steps
// use it: it keeps what it is handed and whether it has started; the zone itself comes with the squad upgrades.
class SquadChillUpgradeZoneCreator final : public engine::Component, public ILevelService
{
public:
    void Construct(PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                   PlayerSquad::PlayerSquadCreator& playerSquadCreator, IGameHandWeapons& gameHandWeapons,
                   UI::MainCanvas& mainCanvas);
    void Initialize() { _initialized = true; }

    bool IsConstructed() const { return static_cast<bool>(_playerSquadCreator); }
    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
    engine::Ref<IGameHandWeapons> _gameHandWeapons;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    bool _initialized = false;
};

} // namespace Quorvane::Combat
