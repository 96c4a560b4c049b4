#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/Map/Contracts/BaseDisplayWindow.h"
#include "game/ui/Map/Contracts/RaidSetupSelectedGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::Characters
{
class GlobalPlayerProgression;
}

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Combat::PlayerSquad
{
class GlobalPlayerSquadData;
class SquadMemberData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Dragon
{
class GlobalPlayerDragon;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::GenericAnimations
{
class GenericTransformAnimation;
}

namespace Quorvane::UI::Map
{

class RaidSoldierPreviewButton;

// Where the player puts a raid party together and starts a raid: a button for the hero and for every soldier of
// the roster (away ones greyed as occupied), the party's slots and power against the raid's, and two starts:
// with the hero (he will play the raid), or without him for a raid done before (it runs on its timers and pays
// on return). The grid is topped up with empty cells to a minimum count.
class RaidSetupDisplay final : public BaseDisplayWindow
{
public:
    using MemberPtr = std::shared_ptr<Combat::PlayerSquad::SquadMemberData>;

    RaidSetupDisplay();
    ~RaidSetupDisplay() override;

    // The audio player is optional; the main storage is kept for later use.
    void Construct(Characters::GlobalPlayerProgression& globalPlayerProgression,
                   Combat::PlayerSquad::GlobalPlayerSquadData& globalPlayerSquadData,
                   Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer, Audio::IGlobalAudioPlayer* audioPlayer,
                   MetaStorages::IMainMetaStorage& mainMetaStorage);
    // Once, after Construct: the buttons, the empty cells and the subscriptions.
    void Initialize();

    // Resets the selection and opens the window on the raid; RaidData is set before Opened is raised.
    void Show(Core::Raids::StaticRaidData& raidData);
    using BaseDisplayWindow::Show;
    // Leaves the roster's recruits alone from now on.
    void ClearOnDestroy();

    // What the start buttons do: starts the raid with the selection, closes and raises RaidStarted; nothing
    // while the window is closed.
    void StartRaid();
    // What the close button does.
    void Close();
    // What the dragon button does: the dragon never joins; a notice says so.
    void DragonClicked();

    Core::Raids::StaticRaidData* RaidData() const { return _raidData.Get(); }
    RaidSetupSelectedGroup& SelectedGroup() { return _selectedGroup; }
    const RaidSetupSelectedGroup& SelectedGroup() const { return _selectedGroup; }
    engine::Button* StartRaidButton() const { return _startRaidButton.Get(); }
    engine::Button* StartAutoRaidButton() const { return _startAutoRaidButton.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    RaidSoldierPreviewButton* PlayerButton() const { return _playerButton.Get(); }
    const std::vector<engine::Ref<RaidSoldierPreviewButton>>& AllSoldiers() const { return _allSoldiers; }
    const std::vector<engine::Ref<RaidSoldierPreviewButton>>& AllSoldiersWithPlayer() const
    {
        return _allSoldiersWithPlayer;
    }
    int EmptySlotsCount() const { return static_cast<int>(_emptySlots.size()); }
    engine::GameObject* DragonWarriorButton() const { return _dragonWarriorButton.Get(); }

    // With the raid shown.
    engine::Event<Core::Raids::StaticRaidData&> RaidStarted;
    engine::Event<> SoldierButtonStateChanged;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void ShowInternal() override;
    void ShowImmediateInternal() override;
    void HideInternal() override;
    void HideImmediateInternal() override;
    void OnDestroy() override;

private:
    void CreateButtons();
    RaidSoldierPreviewButton& CreateButton(RaidSoldierPreviewButton& buttonTemplate);
    void CreateSoldierButton(const MemberPtr& member);
    void RebuildEmptySlots();
    void OnSoldierButtonClicked(RaidSoldierPreviewButton& button);
    void OnSelectedSoldiersCountChanged(int count);
    void OnAddedNewMember(const MemberPtr& member);

    engine::Ref<Displayer::BaseDisplayer> _displayer;
    engine::Ref<engine::Text> _selectedSoldiersCountLabel;
    std::string _selectedSoldiersCountFormat = "{0}/{1}";
    engine::Ref<engine::Button> _startRaidButton;
    engine::Ref<engine::Button> _startAutoRaidButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Transform> _buttonsContentParent;
    engine::Ref<RaidSoldierPreviewButton> _raidSoldierButtonTemplate;
    engine::Ref<RaidSoldierPreviewButton> _playerSolierButtonTemplate;
    engine::Ref<engine::Button> _dragonButtonTemplate;
    engine::Ref<engine::GameObject> _emptySlotTemplate;
    int _minSlotsCount = 12;
    engine::Ref<Displayer::BaseDisplayer> _dragonNotAvailableMessage;
    engine::Ref<engine::Text> _currentRaidPower;
    engine::Ref<engine::Text> _targetRaidPower;
    std::string _targetPowerFormat = "/{0}";
    RaidSetupSelectedGroup _selectedGroup;

    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;
    engine::Ref<Dragon::GlobalPlayerDragon> _globalPlayerDragon;
    engine::Ref<RaidSoldierPreviewButton> _playerButton;
    std::vector<engine::Ref<RaidSoldierPreviewButton>> _allSoldiers;
    std::vector<engine::Ref<RaidSoldierPreviewButton>> _allSoldiersWithPlayer;
    std::vector<engine::Ref<engine::GameObject>> _emptySlots;
    engine::Ref<engine::GameObject> _dragonWarriorButton;
    engine::Ref<Core::Raids::StaticRaidData> _raidData;
    engine::EventToken _addedNewMemberToken;
    std::string _text;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Map
