/*
 * Runs one selection at a time for whichever opener raised SelectionsStarted or was passed to
 * StartSelection. StartSelection takes that opener and its variants and fits the card pool to
 * them; SelectCard moves the selection and has the opener preview it; Apply opens the selection
 * directly or after a rewarded ad, and both routes end in OpenSelected. A set _opener marks the
 * screen as open, so SelectCard and Apply do nothing while it is null. _shownCards, not the size
 * of _cards, bounds the valid card ids.
 */
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Button.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"

#include <string>

namespace Quorvane::UI
{

using WorldJobs::StaticOpenVisualData;
using WorldJobs::Openers::WorldOpener;

// Covers only the parts set on the component. The two services arrive through Construct, and
// cards, variants and selection are built at run time.
void VisualSelectionUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_screen", _screen);
    visitor("_cardTemplate", _cardTemplate);
    visitor("_cardsParent", _cardsParent);
    visitor("_applyButton", _applyButton);
    visitor("_noConnectionWarning", _noConnectionWarning);
}

void VisualSelectionUI::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "VisualSelectionUI", "has no " + std::string(field));
}

void VisualSelectionUI::Construct(Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                                  Core::AnalyticsAndAdvertisement::IGameRemote& remote)
{
    _gameAds = engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds>(gameAds);
    _remote = engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote>(remote);
}

void VisualSelectionUI::Initialize()
{
    if (_initialized)
        return;
    // Construct has to run before the first Initialize, because StartSelection and Apply use both
    // services without checking them again.
    RequireField(static_cast<bool>(_gameAds) && static_cast<bool>(_remote), "ads and remote switches (Construct)");
    RequireField(static_cast<bool>(_screen), "_screen");
    RequireField(static_cast<bool>(_cardTemplate), "_cardTemplate");
    RequireField(static_cast<bool>(_cardsParent), "_cardsParent");
    RequireField(static_cast<bool>(_applyButton), "_applyButton");
    // Set only after the checks above, so a failed check leaves the next call to test everything
    // again. From here on the early return keeps Apply from being subscribed twice.
    _initialized = true;
    _applyButton->onClick.Subscribe(this, &VisualSelectionUI::Apply);
    _cardTemplate->GetGameObject().SetActive(false);
    // The warning is the one optional part: it isn't required above, and each use tests it for
    // null.
    if (engine::GameObject* warning = _noConnectionWarning.Get())
        warning->SetActive(false);
    _screen->SetActive(false);
}

void VisualSelectionUI::SubscribeToJobOpeners(const std::vector<engine::Ref<WorldOpener>>& allWorldOpeners)
{
    for (const engine::Ref<WorldOpener>& opener : allWorldOpeners)
        if (WorldOpener* worldOpener = opener.Get())
        {
            worldOpener->SelectionsStarted.Subscribe(this, &VisualSelectionUI::OnSelectionsStarted);
            // Remembered so that OnDestroy can take the subscription back.
            _subscribedOpeners.push_back(opener);
        }
}

void VisualSelectionUI::OnSelectionsStarted(WorldOpener& opener,
                                            const std::vector<engine::Ref<StaticOpenVisualData>>& possibleVisuals)
{
    StartSelection(opener, possibleVisuals);
}

std::string_view VisualSelectionUI::PlacementOf(const StaticOpenVisualData& visual)
{
    if (dynamic_cast<const Characters::Visual::CharacterData*>(&visual))
        return WORKER_PLACEMENT;
    return VARIANT_PLACEMENT;
}

engine::Button* VisualSelectionUI::Card(int cardId) const
{
    // Cards left over from a larger selection still exist but don't count: with five made and
    // three shown, Card(3) is null.
    if (cardId < 0 || cardId >= _shownCards)
        return nullptr;
    return _cards[static_cast<std::size_t>(cardId)].Get();
}

bool VisualSelectionUI::NoConnectionWarningShown() const
{
    const engine::GameObject* warning = _noConnectionWarning.Get();
    return warning && warning->ActiveSelf();
}

void VisualSelectionUI::StartSelection(WorldOpener& opener,
                                       const std::vector<engine::Ref<StaticOpenVisualData>>& possibleVisuals)
{
    // Must precede showing the screen, since the first Initialize hides it. It also lets a
    // selection start without a separate Initialize call.
    Initialize();
    _opener = engine::Ref<WorldOpener>(opener);
    _visuals = possibleVisuals;
    _selectedCard = WorldOpener::DEFAULT_VARIANT_INDEX;
    _waitingForReward = false;
    _shownCards = static_cast<int>(_visuals.size());
    engine::Ref<VisualSelectionUI> self(*this);
    // Only the shortfall is made. With two cards in the pool and four variants, this adds ids 2
    // and 3. An id equals the card's position in _cards and never changes, so its press handler
    // stays right when a later selection reuses the card.
    while (_cards.size() < _visuals.size())
    {
        const int cardId = static_cast<int>(_cards.size());
        engine::Button& card = engine::Instantiate(*_cardTemplate, _cardsParent.Get());
        card.GetGameObject().SetName(_cardTemplate->GetGameObject().Name() + " " + std::to_string(cardId));
        card.onClick.Subscribe(
            [self, cardId]
            {
                if (VisualSelectionUI* screen = self.Get())
                    screen->SelectCard(cardId);
            });
        _cards.emplace_back(card);
    }
    // Shows the cards that have a variant and hides the surplus: after a selection of five, one of
    // three leaves cards 3 and 4 inactive.
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (engine::Button* card = _cards[i].Get())
            card->GetGameObject().SetActive(i < _visuals.size());
    if (engine::GameObject* warning = _noConnectionWarning.Get())
        warning->SetActive(false);
    _screen->SetActive(true);

    // Reports a single placement, that of the last variant whose tier is RV. With RV at indices 1
    // and 3, only the placement of 3 is sent; with none, nothing is reported.
    int highestRewarded = -1;
    for (int i = 0; i < _shownCards; ++i)
        if (const StaticOpenVisualData* visual = _visuals[static_cast<std::size_t>(i)].Get())
            if (visual->TierType() == VisualTier::RV)
                highestRewarded = i;
    if (highestRewarded >= 0)
        _gameAds->RewardedButtonActive(PlacementOf(*_visuals[static_cast<std::size_t>(highestRewarded)]));
    // Raised before the automatic choice, so listeners hear of the start before any
    // SelectedNewVariant.
    SelectionStarted.Raise(_shownCards);
    if (_remote->AutoShowRvVariant())
        TryActivateBestVariant();
}

void VisualSelectionUI::TryActivateBestVariant()
{
    // Tests IsRV() rather than the tier that Apply checks, and stops at the lowest matching index.
    for (int i = 0; i < _shownCards; ++i)
        if (const StaticOpenVisualData* visual = _visuals[static_cast<std::size_t>(i)].Get(); visual && visual->IsRV())
        {
            SelectCard(i);
            return;
        }
}

void VisualSelectionUI::SelectCard(int cardId)
{
    WorldOpener* opener = _opener.Get();
    // Choosing the current card again neither repeats the preview nor raises the event. This
    // includes the default card right after opening, as it already counts as selected.
    if (!opener || cardId < 0 || cardId >= _shownCards || cardId == _selectedCard)
        return;
    _selectedCard = cardId;
    opener->VisualizeVariant(cardId);
    SelectedNewVariant.Raise(cardId);
}

void VisualSelectionUI::Apply()
{
    WorldOpener* opener = _opener.Get();
    if (!opener || _waitingForReward)
        return;
    // The bounds check covers a selection without variants: index 0 is not below 0 shown cards, so
    // visual is null and the opener is opened without an ad.
    const StaticOpenVisualData* visual =
        _selectedCard < _shownCards ? _visuals[static_cast<std::size_t>(_selectedCard)].Get() : nullptr;
    if (!visual || visual->TierType() != VisualTier::RV)
    {
        OpenSelected();
        return;
    }
    // Blocks further presses until the ad reports back. It is set before the request so that a
    // callback arriving during ShowRewarded can clear it for good.
    _waitingForReward = true;
    engine::Ref<VisualSelectionUI> self(*this);
    _gameAds->ShowRewarded(PlacementOf(*visual),
                           [self](bool success)
                           {
                               VisualSelectionUI* screen = self.Get();
                               if (!screen)
                                   return;
                               screen->_waitingForReward = false;
                               if (success)
                                   screen->OpenSelected();
                               else if (engine::GameObject* warning = screen->_noConnectionWarning.Get())
                                   warning->SetActive(true);
                           });
}

// Closes the screen before opening. The opener is held in a local because _opener is cleared
// first, so code reacting to Open or SelectionEnded already sees IsOpen() as false and zero cards.
// _selectedCard is left alone, as Open still needs it.
void VisualSelectionUI::OpenSelected()
{
    WorldOpener* opener = _opener.Get();
    for (const engine::Ref<engine::Button>& card : _cards)
        if (engine::Button* button = card.Get())
            button->GetGameObject().SetActive(false);
    _screen->SetActive(false);
    _opener = nullptr;
    _shownCards = 0;
    opener->Open(_selectedCard);
    SelectionEnded.Raise();
}

void VisualSelectionUI::OnDestroy()
{
    // An opener that no longer exists yields null here and is skipped.
    for (const engine::Ref<WorldOpener>& opener : _subscribedOpeners)
        if (WorldOpener* worldOpener = opener.Get())
            worldOpener->SelectionsStarted.UnsubscribeAll(this);
    if (engine::Button* apply = _applyButton.Get())
        apply->onClick.UnsubscribeAll(this);
}

} // namespace Quorvane::UI
