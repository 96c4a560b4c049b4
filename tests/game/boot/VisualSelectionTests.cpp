/*
 * Checks the screen on which a player picks one of a building's looks once its zone is paid, with
 * scripted ads and remote settings in place of the real services. SetUpScreen builds an opener
 * with one target and a screen subscribed to it. PayTheZone raises the zone's event, which brings
 * up the cards, and selecting a card previews its look on the target. Apply then opens the chosen
 * look, for a rewarded one only if the ad reports success. SetUpScreen must come before
 * PayTheZone, as it sets the pointers the tests work through.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::OpenTarget;
using Quorvane::VisualTier;
using Quorvane::Core::SaveLoad::UniqueObjectData;
using Quorvane::UI::VisualSelectionUI;
using Quorvane::WorldJobs::StaticOpenVisualData;
using Quorvane::WorldJobs::WorldJobStaticOpenVisualData;
using Quorvane::WorldJobs::Openers::WorldOpener;

// One target whose looks are the variants; it remembers the look it was last given.
class LooksTarget final : public OpenTarget
{
public:
    Quorvane::WorldJobs::SpawnAnimations::SpawnAnimation* SpawnAnimation() const override { return nullptr; }
    // Follows the vector that SetUpScreen fills, so the number of tiers passed in becomes the
    // number of variants offered.
    int SubVisualsCount() const override { return static_cast<int>(looks.size()); }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    void Initialize() override {}
    void ActivateVariant(int index) override { look = index; }
    StaticOpenVisualData* GetStaticVisualData(int index) const override
    {
        // The target keeps ownership and hands out a plain pointer. The index is not checked, so
        // it must lie between 0 and SubVisualsCount() - 1.
        return looks[static_cast<std::size_t>(index)].get();
    }
    void LoadAdditionalData(const UniqueObjectData&, Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAdditionalData(const UniqueObjectData&, Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void SetObjectActive(bool value) override { GetGameObject().SetActive(value); }
    void StartWorking() override { ++started; }

    std::vector<std::unique_ptr<WorldJobStaticOpenVisualData>> looks;
    // No valid index is -1, so a target that was never given a look can be told from one given
    // look 0.
    int look = -1;
    int started = 0;
};

// Ads that answer a rewarded request as the test says, and note the placements asked.
class ScriptedAds final : public engine::Object, public Quorvane::Core::AnalyticsAndAdvertisement::IGameAds
{
public:
    // Stores a copy of the text, because a string_view does not keep the caller's characters
    // alive.
    void RewardedButtonActive(std::string_view placement) override { activeButtons.emplace_back(placement); }
    void ShowRewarded(std::string_view placement, RewardedCallback callback) override
    {
        rewarded.emplace_back(placement);
        // Answers before ShowRewarded returns, so a test can check the outcome right after the
        // click. `grant` is read on each request, which lets one test refuse first and allow
        // later.
        callback(grant);
    }
    void ShowInterstitial(std::string_view) override {}
    void ShowBannerDelayed() override {}

    bool grant = false;
    std::vector<std::string> activeButtons;
    std::vector<std::string> rewarded;
};

// Remote settings with every switch off except the one a test may turn on, so nothing else remote
// affects the selection.
class FixedRemote final : public engine::Object, public Quorvane::Core::AnalyticsAndAdvertisement::IGameRemote
{
public:
    bool AllGameWeatherEnabled() const override { return false; }
    bool BlockUserUpperJoystickInput() const override { return false; }
    bool AutoShowRvVariant() const override { return autoShowRv; }
    bool EnableRaidEnemyBows() const override { return false; }
    void LoadRemote() override {}

    bool autoShowRv = false;
};

class VisualSelectionTest : public EconomyWorldTest
{
protected:
    // An opener of one target whose looks have the given tiers, set up outside a progression, and the screen.
    void SetUpScreen(std::vector<VisualTier> tiers)
    {
        Start();
        // The identity is a fixture member because the opener's data holds a Ref to it that is
        // used after this function has returned.
        SetField(_unique, "_uniqueName", std::string("house"));
        engine::GameObject& root = Scene().CreateGameObject("House");
        SpendZoneParts zone = MakeSpendZone({{&wood, 2}}, false);
        zone.zone->GetTransform().SetParent(&root.GetTransform());
        opener = &root.AddComponent<WorldOpener>();
        target = &Scene().CreateGameObject("HouseLooks").AddComponent<LooksTarget>();
        for (VisualTier tier : tiers)
        {
            // Each look is allocated separately, so the pointers handed out stay valid when the
            // vector grows.
            auto& look = *target->looks.emplace_back(std::make_unique<WorldJobStaticOpenVisualData>());
            SetField(look, "_tierType", tier);
        }
        Quorvane::Progression::ObjectWithVisualProgressionData data;
        SetField(data, "_uniqueObjectData", engine::Ref<UniqueObjectData>(_unique));
        SetField(*opener, "_objectProgressionData", data);
        SetField(*opener, "_spendZone", engine::Ref<Quorvane::SpendZones::ResourceSpendZone>(*zone.zone));
        SetField(*opener, "_openTargetVariants",
                 std::vector<engine::Ref<OpenTarget>>{engine::Ref<OpenTarget>(*target)});
        // An empty progression that does not list this opener, there because Construct takes one
        // by reference.
        auto& none = Scene().CreateGameObject("NoProgression").AddComponent<Quorvane::Progression::LevelProgression>();
        // The opener is taken through its whole start, construct, initialise, load and show,
        // before the screen subscribes to it.
        opener->Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator), none,
                          engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
        opener->Initialize();
        opener->LoadSavedData(*saveLoad);
        opener->ShowImmediate();

        engine::GameObject& screenObject = Scene().CreateGameObject("Selection");
        engine::GameObject& cards = Scene().CreateGameObject("Cards", &screenObject.GetTransform());
        auto& card = Scene().CreateGameObject("Card", &cards.GetTransform()).AddComponent<engine::Button>();
        auto& apply = Scene().CreateGameObject("Apply", &screenObject.GetTransform()).AddComponent<engine::Button>();
        engine::GameObject& warning = Scene().CreateGameObject("NoConnection", &screenObject.GetTransform());
        // The component sits on a root of its own and not under "Selection", so deactivating the
        // screen object does not deactivate the component that must show it again.
        screen = &Scene().CreateGameObject("SelectionUI").AddComponent<VisualSelectionUI>();
        // The references are set by hand before Construct and Initialize, in place of what a scene
        // file would supply.
        SetField(*screen, "_screen", engine::Ref<engine::GameObject>(screenObject));
        SetField(*screen, "_cardTemplate", engine::Ref<engine::Button>(card));
        SetField(*screen, "_cardsParent", engine::Ref<engine::Transform>(cards.GetTransform()));
        SetField(*screen, "_applyButton", engine::Ref<engine::Button>(apply));
        SetField(*screen, "_noConnectionWarning", engine::Ref<engine::GameObject>(warning));
        applyButton = &apply;
        screenRoot = &screenObject;
        screen->Construct(ads, remote);
        screen->Initialize();
        screen->SubscribeToJobOpeners({engine::Ref<WorldOpener>(*opener)});
        // These handlers only count, so a test can tell that an opening or an end of selection
        // happened exactly once.
        opener->OpenedNew.Subscribe([this](Quorvane::WorldJobs::Openers::IVisualOpenable&) { ++openedNew; });
        screen->SelectionEnded.Subscribe([this] { ++ended; });
    }

    // Raises the event directly, so the zone's price of 2 wood is never actually paid or needed.
    void PayTheZone() { opener->SpendZone()->AllResourcesSpent.Raise(*opener->SpendZone()); }

    ScriptedAds ads;
    FixedRemote remote;
    WorldOpener* opener = nullptr;
    LooksTarget* target = nullptr;
    VisualSelectionUI* screen = nullptr;
    engine::Button* applyButton = nullptr;
    engine::GameObject* screenRoot = nullptr;
    int openedNew = 0;
    int ended = 0;

private:
    UniqueObjectData _unique;
};

TEST_F(VisualSelectionTest, APaidZoneShowsOneCardPerVariantAndApplyOpensTheSelectedOne)
{
    SetUpScreen({VisualTier::Default, VisualTier::FakeRV, VisualTier::Default});
    std::vector<int> started;
    // Subscribed before the payment because the selection starts inside PayTheZone. The expected 3
    // is the number of variants, not a card index.
    screen->SelectionStarted.Subscribe([&](int count) { started.push_back(count); });
    EXPECT_FALSE(screenRoot->ActiveSelf()) << "hidden until a zone is paid";

    PayTheZone();
    EXPECT_TRUE(screenRoot->ActiveSelf());
    EXPECT_EQ(started, std::vector<int>{3});
    // Stops the test on a wrong count, so the loop and the clicks below do not reach for cards
    // that were never made.
    ASSERT_EQ(screen->CardsCount(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(screen->Card(i), nullptr);
    EXPECT_TRUE(ads.activeButtons.empty()) << "a fake rewarded variant is no rewarded button";

    std::vector<int> previewed;
    screen->SelectedNewVariant.Subscribe([&](int id) { previewed.push_back(id); });
    // Two clicks on the same card: the first moves the selection to 2 and previews it, the second
    // finds it already selected, so the list holds a single 2.
    screen->Card(2)->onClick.Raise();
    screen->Card(2)->onClick.Raise();
    EXPECT_EQ(previewed, std::vector<int>{2}) << "a card already selected previews nothing";
    // The look is already on the target before Apply is pressed; Apply is what makes the choice
    // final.
    EXPECT_EQ(target->look, 2);

    applyButton->onClick.Raise();
    // Variant 2 has the default tier, so Apply opens it without asking for an ad.
    EXPECT_TRUE(ads.rewarded.empty());
    EXPECT_EQ(opener->SelectedVariant(), 2);
    EXPECT_EQ(openedNew, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screenRoot->ActiveSelf());
}

TEST_F(VisualSelectionTest, ARewardedVariantOpensOnlyAfterTheAdAndStaysOpenWithoutOne)
{
    SetUpScreen({VisualTier::Default, VisualTier::RV, VisualTier::RV});
    PayTheZone();
    // Two of the three looks are rewarded, yet the placement is reported once: the report is made
    // per selection and not per card.
    EXPECT_EQ(ads.activeButtons, std::vector<std::string>{"rew_selected_visual_variant"});

    screen->SelectCard(1);
    // `grant` is still false, so the ad is requested but reports failure. Nothing opens, the
    // screen stays up and the warning appears.
    applyButton->onClick.Raise();
    EXPECT_EQ(ads.rewarded, std::vector<std::string>{"rew_selected_visual_variant"});
    EXPECT_EQ(openedNew, 0);
    EXPECT_TRUE(screenRoot->ActiveSelf());
    EXPECT_TRUE(screen->NoConnectionWarningShown());

    // The retry does not select again, so card 1 must have stayed selected through the refusal.
    ads.grant = true;
    applyButton->onClick.Raise();
    EXPECT_EQ(opener->SelectedVariant(), 1);
    EXPECT_EQ(openedNew, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screenRoot->ActiveSelf());
}

TEST_F(VisualSelectionTest, TheRemoteSwitchPreselectsTheFirstRewardedVariant)
{
    SetUpScreen({VisualTier::Default, VisualTier::FakeRV, VisualTier::RV});
    // Set after the screen was constructed and initialised, so the screen has to read the switch
    // later than that for this test to pass.
    remote.autoShowRv = true;
    PayTheZone();
    // The fake rewarded look at index 1 counts as rewarded here and wins over the real one at
    // index 2 by coming first.
    EXPECT_EQ(screen->SelectedCard(), 1);
    // Preselecting also previews: the target wears the look without a click.
    EXPECT_EQ(target->look, 1);
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

// Asked directly (the dragon's look choice asks it whatever the switch says): the first rewarded card.
TEST_F(VisualSelectionTest, TheBestVariantAskedForIsTheFirstRewardedOneOrNone)
{
    struct Case
    {
        std::vector<VisualTier> tiers;
        int selected;
    };
    // Position decides, not the kind of reward: the real one at 1 comes before the fake at 2, and
    // in the second row the fake at 0 comes before the real one at 1. With no rewarded look, the
    // selection is card 0.
    const std::vector<Case> cases{{{VisualTier::Default, VisualTier::RV, VisualTier::FakeRV}, 1},
                                  {{VisualTier::FakeRV, VisualTier::RV}, 0},
                                  {{VisualTier::Default, VisualTier::Default}, 0}};
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Builds a new opener, target and screen on each pass and points the fixture at them. The
        // remote switch stays off throughout, so only the explicit call below can move the
        // selection to a rewarded card.
        SetUpScreen(cases[i].tiers);
        PayTheZone();
        screen->TryActivateBestVariant();
        EXPECT_EQ(screen->SelectedCard(), cases[i].selected);
    }
}

} // namespace
} // namespace QuorvaneTests
