#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class GraphicRaycaster;
class RawImage;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Combat::PlayerSquad
{
class SoldierUpgradePreview;
class SquadMemberData;
class SquadSoldierProgressData;
} // namespace Quorvane::Combat::PlayerSquad

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
class IGameRemote;
} // namespace Quorvane::Core::AnalyticsAndAdvertisement

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::MetaStorages
{
class IMainMetaStorage;
}

namespace Quorvane::UI
{

class SoldierUpgradeVariantDisplayUI;

// The soldier upgrade screen: the soldier in the preview's picture with his name and next level, the gains of
// the first next-level variant, then one card per next-level variant. A card dresses the preview; apply pays the
// node's price one item at a time from the main inventory (a rewarded variant first asks for a rewarded ad) and
// raises SelectionEnded with the chosen index. The screen stays open, with the preview, until Hide.
//
// Opened only for a node with at least one variant (the upgrade zones check it).
class SoldierUpgradeSelectionUI final : public engine::Component
{
public:
    static constexpr const char* REWARDED_PLACEMENT = "rew_warrior_upgrade_selected";

    SoldierUpgradeSelectionUI();
    ~SoldierUpgradeSelectionUI() override;

    void Construct(Core::AnalyticsAndAdvertisement::IGameAds& gameAds, Audio::IGlobalAudioPlayer* audioPlayer,
                   Core::AnalyticsAndAdvertisement::IGameRemote& remote,
                   MetaStorages::IMainMetaStorage& mainMetaStorage);
    // Once: checks the screen's parts and hides it.
    void Initialize();

    void Show(std::shared_ptr<Combat::PlayerSquad::SquadMemberData> memberData,
              Combat::PlayerSquad::SquadSoldierProgressData& soldierProgressData,
              Combat::PlayerSquad::SoldierUpgradePreview& soldierPreview);
    // Closes the screen and hides the preview.
    void Hide();

    // Leaves the gains page for the cards (what `_closeSkillsButton` does).
    void OpenVariantsPage();
    void SelectVariant(int index);
    // What the apply button does.
    void Apply();

    bool IsOpened() const { return _isOpened; }
    bool IsShown() const;
    bool VariantsPageShown() const;
    int SelectedVariant() const { return _selectedIndex; }
    const std::vector<engine::Ref<SoldierUpgradeVariantDisplayUI>>& SpawnedDisplays() const { return _spawnedDisplays; }
    engine::Button* JobApplyButton() const { return _applyButton.Get(); }
    // The gains of the first next-level variant over the current node.
    int PowerGain() const { return _powerGain; }
    int HealthGain() const { return _healthGain; }
    bool NoInternetMessageShown() const;

    // (screen, number of variants)
    engine::Event<SoldierUpgradeSelectionUI&, int> SelectionStarted;
    // (screen, variant index)
    engine::Event<SoldierUpgradeSelectionUI&, int> SelectedNewVariant;
    // (screen, chosen variant index)
    engine::Event<SoldierUpgradeSelectionUI&, int> SelectionEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, const char* field) const;
    void OnCardSelected(SoldierUpgradeVariantDisplayUI& card, int index);
    void StartHiding();
    void DestroyCards();
    void SetApplyVisible(bool visible);

    engine::Ref<engine::GraphicRaycaster> _raycaster;
    engine::Ref<engine::GameObject> _screen;
    engine::Ref<SoldierUpgradeVariantDisplayUI> _regularUpgradeDiplayTemplate;
    engine::Ref<SoldierUpgradeVariantDisplayUI> _rvUpgradeDisplayTemplate;
    engine::Ref<engine::RawImage> _soldierPreview;
    engine::Ref<engine::Text> _soldierName;
    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<engine::Text> _levelUpgradedLabel;
    std::string _upgradedText = "is now level {0}!";
    engine::Ref<engine::GameObject> _skillsDisplayParent;
    engine::Ref<engine::Text> _powerSkillUpgrade;
    engine::Ref<engine::Text> _healthSkillUpgrade;
    engine::Ref<engine::Button> _closeSkillsButton;
    engine::Ref<engine::GameObject> _selectUpgradeParent;
    engine::Ref<engine::Transform> _displaysContentParent;
    engine::Ref<engine::Button> _applyButton;
    engine::Ref<engine::GameObject> _noInternetMessage;

    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<MetaStorages::IMainMetaStorage> _mainMetaStorage;

    engine::Ref<Combat::PlayerSquad::SoldierUpgradePreview> _currentSoldierPreview;
    std::shared_ptr<Combat::PlayerSquad::SquadMemberData> _currentSoldier;
    engine::Ref<Combat::PlayerSquad::SquadSoldierProgressData> _currentSoldierData;
    std::vector<engine::Ref<SoldierUpgradeVariantDisplayUI>> _spawnedDisplays;
    int _selectedIndex = -1;
    int _powerGain = 0;
    int _healthGain = 0;
    bool _isOpened = false;
    bool _waitingForAd = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI
