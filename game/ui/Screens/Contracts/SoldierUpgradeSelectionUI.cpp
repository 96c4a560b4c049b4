/*
 * Runs the choice of a soldier's next upgrade over two pages. Show fills the gains page,
 * OpenVariantsPage builds one card per available variant, SelectVariant previews a card on the
 * soldier, and Apply confirms it, at once or after a rewarded ad. StartHiding then takes the
 * upgrade's resources and raises SelectionEnded, but it leaves the screen object active; Hide is
 * what takes that down. _isOpened gates the page, card and apply actions, and _selectedIndex links
 * the chosen card to Apply. Construct must come before the first Show.
 */
#include "game/ui/Screens/Contracts/SoldierUpgradeSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/combat/Squad/SoldierUpgradePreview.h"
#include "game/combat/Squad/SquadMemberData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TextFormat.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/Openers/Contracts/VisualTier.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "game/ui/Screens/SoldierUpgradeVariantDisplayUI.h"

#include <string>

namespace Quorvane::UI
{

using Combat::PlayerSquad::SquadSoldierProgressData;

SoldierUpgradeSelectionUI::SoldierUpgradeSelectionUI() = default;
SoldierUpgradeSelectionUI::~SoldierUpgradeSelectionUI() = default;

void SoldierUpgradeSelectionUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_raycaster", _raycaster);
    visitor("_screen", _screen);
    visitor("_regularUpgradeDiplayTemplate", _regularUpgradeDiplayTemplate);
    visitor("_rvUpgradeDisplayTemplate", _rvUpgradeDisplayTemplate);
    visitor("_soldierPreview", _soldierPreview);
    visitor("_soldierName", _soldierName);
    visitor("_levelLabel", _levelLabel);
    visitor("_levelUpgradedLabel", _levelUpgradedLabel);
    visitor("_upgradedText", _upgradedText);
    visitor("_skillsDisplayParent", _skillsDisplayParent);
    visitor("_powerSkillUpgrade", _powerSkillUpgrade);
    visitor("_healthSkillUpgrade", _healthSkillUpgrade);
    visitor("_closeSkillsButton", _closeSkillsButton);
    visitor("_selectUpgradeParent", _selectUpgradeParent);
    visitor("_displaysContentParent", _displaysContentParent);
    visitor("_applyButton", _applyButton);
    visitor("_noInternetMessage", _noInternetMessage);
}

// The ads, remote switches and inventory are references because Initialize insists on them; the
// audio player may be null and is tested before each use.
void SoldierUpgradeSelectionUI::Construct(Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                                          Audio::IGlobalAudioPlayer* audioPlayer,
                                          Core::AnalyticsAndAdvertisement::IGameRemote& remote,
                                          MetaStorages::IMainMetaStorage& mainMetaStorage)
{
    _gameAds.Reset(&gameAds);
    _audioPlayer.Reset(audioPlayer);
    _remote.Reset(&remote);
    _mainMetaStorage.Reset(&mainMetaStorage);
}

// Throws when a needed part is absent, naming it: a missing _screen reads "has no _screen".
void SoldierUpgradeSelectionUI::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "SoldierUpgradeSelectionUI", std::string("has no ") + field);
}

void SoldierUpgradeSelectionUI::Initialize()
{
    if (_initialized)
        return;
    // All checks come before _initialized is set and before any subscription, so a failed attempt
    // leaves nothing half wired and can be repeated.
    RequireField(static_cast<bool>(_gameAds) && static_cast<bool>(_remote), "ads and remote switches (Construct)");
    RequireField(static_cast<bool>(_mainMetaStorage), "main inventory (Construct)");
    // The scene parts required here are used later without a null test. The raycaster, the labels,
    // the rewarded card template and the no-internet notice are optional and are tested where they
    // are used.
    RequireField(static_cast<bool>(_screen), "_screen");
    RequireField(static_cast<bool>(_regularUpgradeDiplayTemplate), "_regularUpgradeDiplayTemplate");
    RequireField(static_cast<bool>(_soldierPreview), "_soldierPreview");
    RequireField(static_cast<bool>(_skillsDisplayParent), "_skillsDisplayParent");
    RequireField(static_cast<bool>(_closeSkillsButton), "_closeSkillsButton");
    RequireField(static_cast<bool>(_selectUpgradeParent), "_selectUpgradeParent");
    RequireField(static_cast<bool>(_displaysContentParent), "_displaysContentParent");
    RequireField(static_cast<bool>(_applyButton), "_applyButton");
    _initialized = true;
    _applyButton->onClick.Subscribe(this, &SoldierUpgradeSelectionUI::Apply);
    _closeSkillsButton->onClick.Subscribe(this, &SoldierUpgradeSelectionUI::OpenVariantsPage);
    // The templates stay in the scene as hidden patterns; OpenVariantsPage activates each copy it
    // makes.
    _regularUpgradeDiplayTemplate->GetGameObject().SetActive(false);
    if (SoldierUpgradeVariantDisplayUI* rv = _rvUpgradeDisplayTemplate.Get())
        rv->GetGameObject().SetActive(false);
    SetApplyVisible(false);
    if (engine::GameObject* notice = _noInternetMessage.Get())
        notice->SetActive(false);
    if (engine::GraphicRaycaster* raycaster = _raycaster.Get())
        raycaster->SetEnabled(false);
    _screen->SetActive(false);
}

void SoldierUpgradeSelectionUI::SetApplyVisible(bool visible)
{
    if (engine::Button* apply = _applyButton.Get())
        apply->GetGameObject().SetActive(visible);
}

// Reads the screen object and not _isOpened, since the two differ between StartHiding and Hide:
// the choice is over while the screen is still up.
bool SoldierUpgradeSelectionUI::IsShown() const
{
    const engine::GameObject* screen = _screen.Get();
    return screen && screen->ActiveSelf();
}

bool SoldierUpgradeSelectionUI::VariantsPageShown() const
{
    const engine::GameObject* page = _selectUpgradeParent.Get();
    // The page's own active flag stays set when Hide switches off only the screen, so the screen
    // has to be tested as well.
    return IsShown() && page && page->ActiveSelf();
}

bool SoldierUpgradeSelectionUI::NoInternetMessageShown() const
{
    const engine::GameObject* notice = _noInternetMessage.Get();
    return notice && notice->ActiveSelf();
}

void SoldierUpgradeSelectionUI::Show(std::shared_ptr<Combat::PlayerSquad::SquadMemberData> memberData,
                                     SquadSoldierProgressData& soldierProgressData,
                                     Combat::PlayerSquad::SoldierUpgradePreview& soldierPreview)
{
    Initialize();
    if (engine::GraphicRaycaster* raycaster = _raycaster.Get())
        raycaster->SetEnabled(true);
    // Hide leaves the cards in place, so those of a choice that was closed without applying are
    // removed here.
    DestroyCards();
    _currentSoldier = std::move(memberData);
    _currentSoldierData.Reset(&soldierProgressData);
    _currentSoldierPreview.Reset(&soldierPreview);
    _isOpened = true;
    _waitingForAd = false;
    // -1 means no card is chosen; Apply does nothing until SelectVariant sets an index.
    _selectedIndex = -1;

    const auto variants = soldierProgressData.AllProgressionVariants();
    // The gains page compares the soldier with the first variant only. If maximum health is 100
    // now and 120 in that variant, the label reads "+20"; with no variants both gains are 0.
    const SquadSoldierProgressData* first = variants.empty() ? nullptr : variants.front().Get();
    _healthGain = first ? first->MaxHealth() - soldierProgressData.MaxHealth() : 0;
    _powerGain = first ? first->Power() - soldierProgressData.Power() : 0;
    // The gains as "+N", appended: GCC 12 at -O2 takes `"+" + std::to_string(n)` (an insert at the front) for
    // an overlapping copy, a known false -Wrestrict.
    const auto gain = [](int value)
    {
        std::string text = "+";
        text += std::to_string(value);
        return text;
    };
    if (engine::Text* power = _powerSkillUpgrade.Get())
        power->SetText(gain(_powerGain));
    if (engine::Text* health = _healthSkillUpgrade.Get())
        health->SetText(gain(_healthGain));

    _soldierPreview->SetTexture(soldierPreview.RenderTexture());
    // The labels show the level being reached, not the current one: a member at level 3 reads 4.
    // Without member data the level is 1 and the name is empty.
    const int nextLevel = _currentSoldier ? _currentSoldier->Level() + 1 : 1;
    const std::string name = _currentSoldier ? _currentSoldier->Name() : std::string();
    if (engine::Text* label = _soldierName.Get())
        label->SetText(name);
    if (engine::Text* label = _levelLabel.Get())
        label->SetText(std::to_string(nextLevel));
    if (engine::Text* label = _levelUpgradedLabel.Get())
    {
        // Nothing goes between the name and the message: the message's own text begins with the space.
        std::string upgraded;
        TextFormat::Format(upgraded, _upgradedText, nextLevel);
        label->SetText(name + upgraded);
    }
    // The gains page always comes first; the cards aren't built until OpenVariantsPage.
    _skillsDisplayParent->SetActive(true);
    _selectUpgradeParent->SetActive(false);
    SetApplyVisible(false);
    _screen->SetActive(true);
    // Raised last, so a listener finds the texts, pages and screen already set. The number passed
    // is the size of the whole variant list.
    SelectionStarted.Raise(*this, static_cast<int>(variants.size()));
}

void SoldierUpgradeSelectionUI::OpenVariantsPage()
{
    SquadSoldierProgressData* data = _currentSoldierData.Get();
    // A second press while the variants page is up must stop here, or another full set of cards
    // would be added to the same parent.
    if (!_isOpened || !data || VariantsPageShown())
        return;
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    _skillsDisplayParent->SetActive(false);
    _selectUpgradeParent->SetActive(true);
    bool anyRewarded = false;
    int firstRewarded = -1;
    const auto variants = data->AllProgressionVariants();
    for (std::size_t i = 0; i < variants.size(); ++i)
    {
        SquadSoldierProgressData* variant = variants[i].Get();
        if (!variant)
            continue;
        const bool rewarded = variant->IsRV();
        // A rewarded variant uses its own card look when that template is assigned and falls back
        // to the regular one otherwise, so it still gets a card.
        SoldierUpgradeVariantDisplayUI* cardTemplate = rewarded && _rvUpgradeDisplayTemplate
                                                           ? _rvUpgradeDisplayTemplate.Get()
                                                           : _regularUpgradeDiplayTemplate.Get();
        auto& card = engine::Instantiate(*cardTemplate, _displaysContentParent.Get());
        card.GetGameObject().SetName("Card " + std::to_string(i));
        card.GetGameObject().SetActive(true);
        // The card is given its position in the variant list, and that is the index it hands back
        // through Selected.
        card.Initialize(static_cast<int>(i), *variant);
        card.Selected.Subscribe(this, &SoldierUpgradeSelectionUI::OnCardSelected);
        _spawnedDisplays.emplace_back(card);
        // Two separate properties are read here: TierType decides whether the placement is
        // reported and, in Apply, whether an ad is needed, while IsRV decides the card's look and
        // the automatic choice.
        anyRewarded = anyRewarded || variant->TierType() == VisualTier::RV;
        if (rewarded && firstRewarded < 0)
            firstRewarded = static_cast<int>(i);
    }
    // Reported once per opening of the page, however many rewarded cards it holds.
    if (anyRewarded)
        _gameAds->RewardedButtonActive(REWARDED_PLACEMENT);
    // Has to follow the loop, because SelectVariant looks the card up in _spawnedDisplays. With
    // the remote switch on, the first rewarded variant is chosen as if the player had pressed it.
    if (_remote->AutoShowRvVariant() && firstRewarded >= 0)
        SelectVariant(firstRewarded);
}

void SoldierUpgradeSelectionUI::OnCardSelected(SoldierUpgradeVariantDisplayUI&, int index)
{
    SelectVariant(index);
}

// Reached from a card press or from the automatic choice. An index outside the spawned cards is
// ignored without a sound.
void SoldierUpgradeSelectionUI::SelectVariant(int index)
{
    if (!_isOpened || index < 0 || index >= static_cast<int>(_spawnedDisplays.size()))
        return;
    if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
        audio->PlayClickSound(true);
    // Tested after the click, so pressing the chosen card again still sounds but neither replays
    // the particles nor raises the event.
    if (index == _selectedIndex)
        return;
    SoldierUpgradeVariantDisplayUI* card = _spawnedDisplays[static_cast<std::size_t>(index)].Get();
    SquadSoldierProgressData* variant = card ? card->Variant() : nullptr;
    if (!variant)
        return;
    if (Combat::PlayerSquad::SoldierUpgradePreview* preview = _currentSoldierPreview.Get())
    {
        preview->PlayUpgradeParticles();
        // The preview takes the body and weapon from the variant but keeps the squad member's own
        // head; a member without head data gets the variant's. A variant without character data
        // leaves the visual as it was.
        const Characters::Visual::CharacterData* head = _currentSoldier ? _currentSoldier->HeadData() : nullptr;
        if (const Characters::Visual::CharacterData* body = variant->CharacterData())
            preview->SetCharacterVisual(*body, head ? *head : *body, variant->WeaponData());
    }
    // The apply button stays hidden until a card is chosen, so this is where it first appears.
    SetApplyVisible(true);
    _selectedIndex = index;
    SelectedNewVariant.Raise(*this, index);
}

void SoldierUpgradeSelectionUI::Apply()
{
    // While an ad answer is pending further presses are ignored, so one choice can't request two
    // ads.
    if (!_isOpened || _waitingForAd || _selectedIndex < 0)
        return;
    SoldierUpgradeVariantDisplayUI* card = _spawnedDisplays[static_cast<std::size_t>(_selectedIndex)].Get();
    const SquadSoldierProgressData* variant = card ? card->Variant() : nullptr;
    if (!variant)
        return;
    // A variant of any other tier needs no ad and is confirmed at once.
    if (variant->TierType() != VisualTier::RV)
    {
        if (Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get())
            audio->PlayClickSound(true);
        StartHiding();
        return;
    }
    // Set before the request: if the answer came inside the call, setting the flag afterwards
    // would leave it on and block Apply.
    _waitingForAd = true;
    // The answer may arrive after this screen is destroyed, so the callback holds a Ref and checks
    // it instead of using a raw this.
    engine::Ref<SoldierUpgradeSelectionUI> self(*this);
    _gameAds->ShowRewarded(REWARDED_PLACEMENT,
                           [self](bool success)
                           {
                               SoldierUpgradeSelectionUI* screen = self.Get();
                               if (!screen)
                                   return;
                               // Cleared for either outcome. After a failed ad the cards and the
                               // choice stay as they were, so Apply can be pressed again.
                               screen->_waitingForAd = false;
                               if (Audio::IGlobalAudioPlayer* audio = screen->_audioPlayer.Get())
                                   audio->PlayClickSound(success);
                               if (success)
                               {
                                   screen->StartHiding();
                                   return;
                               }
                               if (engine::GameObject* notice = screen->_noInternetMessage.Get())
                                   notice->SetActive(true);
                           });
}

// Common end of both ways to confirm: takes the cost, clears the cards and closes the choice. The
// cost is read from the soldier's current data, not from the chosen variant, so it is the same
// whichever card was picked.
void SoldierUpgradeSelectionUI::StartHiding()
{
    SquadSoldierProgressData* data = _currentSoldierData.Get();
    if (data && _mainMetaStorage)
        for (const WorldResources::ResourcesAmountData& entry : data->ResourcesToUpgrade())
        {
            WorldResources::WorldResourceType* type = entry.ResourceType.Get();
            if (!type)
                continue;
            MetaStorages::IMetaStorage* from = nullptr;
            // One item at a time, so each removal saves and tells the HUD; a missing item is skipped.
            for (int i = 0; i < entry.Amount; ++i)
                _mainMetaStorage->TryRemoveResource(*type, from);
        }
    SetApplyVisible(false);
    if (engine::GameObject* notice = _noInternetMessage.Get())
        notice->SetActive(false);
    // Kept aside because _selectedIndex is reset before the event that has to report it.
    const int chosen = _selectedIndex;
    for (const auto& card : _spawnedDisplays)
        if (SoldierUpgradeVariantDisplayUI* display = card.Get())
            if (engine::Button* button = display->Button())
                button->SetInteractable(false);
    DestroyCards();
    _selectedIndex = -1;
    _isOpened = false;
    // Raised when the resources are taken and the state is reset, so a listener may call Show for
    // another soldier without its new state being overwritten here.
    SelectionEnded.Raise(*this, chosen);
}

// Unsubscribes from each card before destroying its whole game object, not just the component.
// Cards that are already gone are skipped, and the list is emptied in any case.
void SoldierUpgradeSelectionUI::DestroyCards()
{
    for (auto it = _spawnedDisplays.rbegin(); it != _spawnedDisplays.rend(); ++it)
        if (SoldierUpgradeVariantDisplayUI* display = it->Get())
        {
            display->Selected.UnsubscribeAll(this);
            engine::Object::Destroy(display->GetGameObject());
        }
    _spawnedDisplays.clear();
}

// Takes the screen down without confirming anything: no resources are removed and SelectionEnded
// isn't raised. The cards remain until the next Show.
void SoldierUpgradeSelectionUI::Hide()
{
    if (engine::GraphicRaycaster* raycaster = _raycaster.Get())
        raycaster->SetEnabled(false);
    if (engine::GameObject* screen = _screen.Get())
        screen->SetActive(false);
    _isOpened = false;
    if (Combat::PlayerSquad::SoldierUpgradePreview* preview = _currentSoldierPreview.Get())
        preview->Hide();
    // Dropped so that a repeated Hide doesn't reach a preview this screen has finished with.
    _currentSoldierPreview.Reset();
}

// Cards can outlive this component, so their Selected events must not keep a handler that points
// to it. The cards themselves aren't destroyed here.
void SoldierUpgradeSelectionUI::OnDestroy()
{
    for (const auto& card : _spawnedDisplays)
        if (SoldierUpgradeVariantDisplayUI* display = card.Get())
            display->Selected.UnsubscribeAll(this);
}

} // namespace Quorvane::UI
