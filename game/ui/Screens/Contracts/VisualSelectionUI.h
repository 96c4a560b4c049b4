#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine
{
class Button;
class GameObject;
class Transform;
} // namespace engine

namespace Quorvane::Core::AnalyticsAndAdvertisement
{
class IGameAds;
class IGameRemote;
} // namespace Quorvane::Core::AnalyticsAndAdvertisement

namespace Quorvane::WorldJobs
{
class StaticOpenVisualData;
namespace Openers
{
class WorldOpener;
}
} // namespace Quorvane::WorldJobs

namespace Quorvane::UI
{

// The variant selection screen of a paid opener: one card per variant, in the opener's order (card id = index).
// Selecting a card previews its variant; apply opens the selected one (variant 0 until another is selected).
// A rewarded variant is applied only once a rewarded ad has been watched; without one the screen stays open,
// shows its no-connection warning and the apply button can be pressed again.
//
// Cards are copies of `_cardTemplate` under `_cardsParent`, made on the first selection that needs them and
// reused afterwards.
class VisualSelectionUI final : public engine::Component
{
public:
    static constexpr const char* WORKER_PLACEMENT = "rew_assistant_selected";
    static constexpr const char* BUILDING_PLACEMENT = "rew_building_selected";
    static constexpr const char* VARIANT_PLACEMENT = "rew_selected_visual_variant";

    void Construct(Core::AnalyticsAndAdvertisement::IGameAds& gameAds,
                   Core::AnalyticsAndAdvertisement::IGameRemote& remote);
    // Checks the screen's parts and hides it.
    void Initialize();
    // Opens the screen for every opener's paid zone from now on.
    void SubscribeToJobOpeners(const std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>>& allWorldOpeners);

    void StartSelection(WorldJobs::Openers::WorldOpener& opener,
                        const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& possibleVisuals);
    void SelectCard(int cardId);
    // Selects the first rewarded card (a rewarded or fake-rewarded variant), if any.
    void TryActivateBestVariant();
    void Apply();

    bool IsOpen() const { return static_cast<bool>(_opener); }
    int SelectedCard() const { return _selectedCard; }
    int CardsCount() const { return _shownCards; }
    engine::Button* Card(int cardId) const;
    // Every card made so far, in card order; the first CardsCount() are the shown ones.
    const std::vector<engine::Ref<engine::Button>>& SpawnedDisplays() const { return _cards; }
    // Null before the designer sets it.
    engine::Button* JobApplyButton() const { return _applyButton.Get(); }
    bool NoConnectionWarningShown() const;
    // The rewarded placement of a variant's kind.
    static std::string_view PlacementOf(const WorldJobs::StaticOpenVisualData& visual);

    // With the number of variants.
    engine::Event<int> SelectionStarted;
    engine::Event<int> SelectedNewVariant;
    engine::Event<> SelectionEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void RequireField(bool present, std::string_view field) const;
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>>& possibleVisuals);
    void OpenSelected();

    engine::Ref<engine::GameObject> _screen;
    engine::Ref<engine::Button> _cardTemplate;
    engine::Ref<engine::Transform> _cardsParent;
    engine::Ref<engine::Button> _applyButton;
    engine::Ref<engine::GameObject> _noConnectionWarning;

    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
    std::vector<engine::Ref<WorldJobs::Openers::WorldOpener>> _subscribedOpeners;
    std::vector<engine::Ref<engine::Button>> _cards;
    std::vector<engine::Ref<WorldJobs::StaticOpenVisualData>> _visuals;
    engine::Ref<WorldJobs::Openers::WorldOpener> _opener;
    int _selectedCard = 0;
    int _shownCards = 0;
    bool _waitingForReward = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI
