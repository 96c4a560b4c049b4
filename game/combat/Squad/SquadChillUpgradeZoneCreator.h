#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/combat/Squad/UpgradeCutscene.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <memory>
#include <span>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters::Visual
{
class CharacterData;
}

namespace Quorvane::UI
{
class MainCanvas;
class SoldierUpgradeSelectionUI;
} // namespace Quorvane::UI

namespace Quorvane::Combat::PlayerSquad
{
class GlobalPlayerSquadData;
class PlayerSquadCharacterMemberDataHolder;
class PlayerSquadCreator;
class SoldierUpgradePreview;
class SoldierUpgradeZone;
class SquadMemberData;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Combat::Weapons
{
class IGameHandWeapons;
}

namespace Quorvane::Combat::PlayerSquad
{

// The scene's hire and upgrade zones of squad soldiers, a level service. Soldiers stand at fixed spots, each with
// a zone: a paid hire plays the hire cut-scene on the soldier, an accepted upgrade opens the upgrade screen with
// the scene's one soldier preview and plays the upgrade there. The record moves up and is saved the moment the
// price is paid; the soldier's look, health, weapon and node change at the cut-scene's upgrade moment.
//
// Constructed and initialised by the scene's bootstrap, or by its own start, whichever comes first.
class SquadChillUpgradeZoneCreator final : public engine::Component, public ILevelService
{
public:
    using MemberPtr = std::shared_ptr<PlayerSquad::SquadMemberData>;

    void Construct(PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                   PlayerSquad::PlayerSquadCreator& playerSquadCreator, Weapons::IGameHandWeapons& gameHandWeapons,
                   UI::MainCanvas& mainCanvas);
    // Once: looks up what Construct was not given, listens to the upgrade screen, makes the preview and, with
    // `_autoSpawnSoldiersOnStart`, places the roster at the spawn points.
    void Initialize();

    bool IsConstructed() const { return static_cast<bool>(_playerSquadCreator); }
    bool IsInitialized() const { return _initialized; }

    // Member i at spawn point i; members beyond the last point are not shown.
    void CreateAllSquadMembers(std::span<const MemberPtr> allSquadMembers);
    // The record's soldier with his zone: the one made before for this very record object, moved there, or a new
    // one (in no squad). The zone template must be set (a configuration error otherwise).
    PlayerSquad::SoldierUpgradeZone& CreateSingleSquadMemberForUpgrade(const MemberPtr& memberData,
                                                                       const engine::Vector3& position,
                                                                       const engine::Quaternion& rotation);
    // The latest zone whose soldier holds this very record object (not one of the same id).
    bool HasUpgradeZoneFor(const MemberPtr& memberData, PlayerSquad::SoldierUpgradeZone*& upgradeZone) const;

    PlayerSquad::GlobalPlayerSquadData* GlobalPlayerSquadData() const { return _globalPlayerSquadData.Get(); }
    PlayerSquad::SoldierUpgradePreview* UpgradePreview() const { return _upgradePreview.Get(); }
    PlayerSquad::PlayerSquadCharacterMemberDataHolder* CurrentSoldierToUpgrade() const
    {
        return _currentSoldierToUpgrade.Get();
    }
    const std::vector<engine::Ref<PlayerSquad::SoldierUpgradeZone>>& CreatedSoldiers() const
    {
        return _createdSoldiers;
    }
    const PlayerSquad::UpgradeCutscene& HireCutscene() const { return _upgradeWarriorCutscene; }

    // At the very end of a hire, with the soldier's zone.
    engine::Event<PlayerSquad::SoldierUpgradeZone&> SoldierHireCompleted;
    // At the very end of an upgrade, with the soldier.
    engine::Event<PlayerSquad::PlayerSquadCharacterMemberDataHolder&> UpgradeCompleted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSoldierHired(PlayerSquad::SoldierUpgradeZone& zone, bool hideWeapon);
    void OnSoldierUpgraded(PlayerSquad::SoldierUpgradeZone& zone);
    void OnSelectedUpgrade(UI::SoldierUpgradeSelectionUI& sender, int selectedVariant);
    void OnHireEnded(PlayerSquad::SoldierUpgradeZone* zone, bool hideWeapon);
    void OnUpgradeEnded(PlayerSquad::PlayerSquadCharacterMemberDataHolder* soldier);
    // The record one level up on the node, saved in the roster: done at payment, so no quit loses a paid level.
    void RecordLevel(PlayerSquad::PlayerSquadCharacterMemberDataHolder& soldier,
                     const PlayerSquad::SquadSoldierProgressData& newNode);
    // The soldier's look, health, movement and weapon from the new node; his holder's node becomes it.
    void UpgradeSoldier(PlayerSquad::PlayerSquadCharacterMemberDataHolder& soldier,
                        PlayerSquad::SquadSoldierProgressData& newNode);
    // The look named by the member's head, or the node's own look when the tree has no such look.
    static Characters::Visual::CharacterData*
    HeadLookOf(const PlayerSquad::PlayerSquadCharacterMemberDataHolder& soldier,
               const PlayerSquad::SquadSoldierProgressData& node);
    void DressPreview(PlayerSquad::PlayerSquadCharacterMemberDataHolder& soldier,
                      const PlayerSquad::SquadSoldierProgressData& node);
    static void PutWeaponAway(PlayerSquad::PlayerSquadCharacterMemberDataHolder* soldier);
    UI::SoldierUpgradeSelectionUI* UpgradeScreen() const;

    bool _autoSpawnSoldiersOnStart = false;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    engine::Ref<PlayerSquad::SoldierUpgradeZone> _upgradeZonePrefab;
    engine::Ref<PlayerSquad::SoldierUpgradePreview> _upgradePreviewPrefab;
    PlayerSquad::UpgradeCutscene _upgradeWarriorCutscene;

    engine::Ref<PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<PlayerSquad::PlayerSquadCreator> _playerSquadCreator;
    engine::Ref<Weapons::IGameHandWeapons> _gameHandWeapons;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<PlayerSquad::PlayerSquadCharacterMemberDataHolder> _currentSoldierToUpgrade;
    engine::Ref<PlayerSquad::SoldierUpgradePreview> _upgradePreview;
    std::vector<engine::Ref<PlayerSquad::SoldierUpgradeZone>> _createdSoldiers;
    engine::Ref<UI::SoldierUpgradeSelectionUI> _subscribedScreen;
    bool _initialized = false;
};

} // namespace Quorvane::Combat::PlayerSquad
