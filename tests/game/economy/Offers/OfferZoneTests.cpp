// The offer zone's flow on a resource stack: when the offer opens (the first delay, the speed threshold, closing
// and coming back), what a claim does and in which order, a failed claim, the stack's adds and icons, and the
// hero's input when the zone goes away with its screen up.

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"
#include "game/ui/Widgets/Contracts/ResourceIcon.h"
#include "game/ui/Widgets/ResourceIconImageTier.h"
#include "tests/game/economy/Offers/OffersFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Offers::ResourceStacks::ResourceStackOffer;
using Quorvane::VFX::ParticlesType;
using Quorvane::VFX::ParticlesTypeWithSize;

// Handles to one built stack. They own nothing, and those to the zone's objects must not be used
// once its root is destroyed.
struct StackParts
{
    ResourceStackOffer* offer = nullptr;
    PlayerTrigger* trigger = nullptr;
    PlayerTrigger* labelTrigger = nullptr;
    engine::GameObject* decor = nullptr;
    Quorvane::Displayer::ScaleDisplayer* label = nullptr;
    Quorvane::UI::Details::ResourceIcon* icon = nullptr;
    engine::Text* count = nullptr;
    std::vector<engine::Transform*> spawnPoints;
};

// Builds real stacks in the scene and reads results from the shared journal, where the order of
// entries is part of what the tests check.
class OfferZoneTest : public OffersTest
{
protected:
    // A stack of wood at (0, 0, 10) with two items on show, a label, one decoration that goes on claim and one
    // effect, activated by the first frame.
    StackParts MakeStack(float firstDelay = 1.0f, int amount = 128, float multiplier = 0.33f)
    {
        StackParts parts;
        engine::GameObject& root = Scene().CreateGameObject("Stack");
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 10.0f});
        parts.offer = &root.AddComponent<ResourceStackOffer>();
        parts.trigger = &MakeTrigger(root.GetTransform());
        parts.labelTrigger = &MakeTrigger(root.GetTransform(), "LabelTrigger");
        parts.decor = &Scene().CreateGameObject("Decor", &root.GetTransform());
        // Makes the journal record the decoration being switched off, which the claim test expects
        // as "DecorOff".
        Probe(*parts.decor);
        // Two points, one unit to either side of the zone's centre. Each gets one item for show,
        // whatever the amount in the stack.
        for (float x : {-1.0f, 1.0f})
        {
            engine::GameObject& point = Scene().CreateGameObject("Point", &root.GetTransform());
            point.GetTransform().SetLocalPosition(engine::Vector3{x, 0.0f, 0.0f});
            parts.spawnPoints.push_back(&point.GetTransform());
        }
        // The displayer sits on the root and scales the child, which carries the icon and the
        // count, so both appear and vanish together.
        engine::GameObject& labelRoot = Scene().CreateGameObject("LabelRoot", &root.GetTransform());
        engine::GameObject& labelObject = Scene().CreateGameObject("Label", &labelRoot.GetTransform());
        parts.label = &labelRoot.AddComponent<Quorvane::Displayer::ScaleDisplayer>();
        parts.label->SetTarget(&labelObject.GetTransform());
        parts.icon = &labelObject.AddComponent<Quorvane::UI::Details::ResourceIconImageTier>();
        parts.count = &labelObject.AddComponent<engine::Text>();

        ResourceStackOffer& offer = *parts.offer;
        SetField(offer, "_delayBeforeCanOpenOffer", firstDelay);
        SetField(offer, "_trigger", engine::Ref<PlayerTrigger>(*parts.trigger));
        SetField(offer, "_claimSound", engine::Ref<SoundData>(claimSound));
        SetField(offer, "_objectsToDisable",
                 std::vector<engine::Ref<engine::GameObject>>{engine::Ref<engine::GameObject>(*parts.decor)});
        ParticlesTypeWithSize effect;
        // The number comes back in the journal as "Particles:1".
        effect.ParticlesType = static_cast<ParticlesType>(1);
        // An offset from the zone: with the root at z = 10 the effect plays at (0, 2, 10).
        effect.TransformData.Position = engine::Vector3{0.0f, 2.0f, 0.0f};
        SetField(offer, "_particles", std::vector<ParticlesTypeWithSize>{effect});
        SetField(offer, "_resourceType", engine::Ref<WorldResourceType>(wood));
        SetField(offer, "_addAmount", amount);
        // With the amount this decides how many icons fly: 0.33 * 128 = 42.24, rounded up to 43.
        SetField(offer, "_resourceIconsCountMultiplier", multiplier);
        SetField(offer, "_addItemSound", engine::Ref<SoundData>(addItemSound));
        std::vector<engine::Ref<engine::Transform>> points;
        for (engine::Transform* point : parts.spawnPoints)
            points.emplace_back(*point);
        SetField(offer, "_spawnPoints", points);
        SetField(offer, "_resourceIcon", engine::Ref<Quorvane::UI::Details::ResourceIcon>(*parts.icon));
        SetField(offer, "_resourcesCountLabel", engine::Ref<engine::Text>(*parts.count));
        SetField(offer, "_displayers",
                 std::vector<engine::Ref<Quorvane::Displayer::BaseDisplayer>>{
                     engine::Ref<Quorvane::Displayer::BaseDisplayer>(*parts.label)});
        SetField(offer, "_playerCanvasTrigger", engine::Ref<PlayerTrigger>(*parts.labelTrigger));
        // The zone sets itself up in this frame, so its fields must be filled in before it.
        Frames(1);
        return parts;
    }

    // The hero walks in slowly and waits out the first delay: the screen is up.
    void OpenOffer(StackParts& parts)
    {
        // The hero's speed is left as it is, which must be no more than the threshold of 100 for
        // the screen to open when the delay ends.
        EnterHero(*parts.trigger);
        Seconds(1.0f);
        ASSERT_TRUE(claimScreen->IsShown());
    }

    // Reads the main storage, which by default stops at 100 of a type.
    int Wood() const { return main->StoredResourcesCountOfType(wood); }
    // Counts whole entries that match exactly, over the entire test so far and not from a marked
    // point.
    int Count(const std::string& entry) const
    {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
};

// --- Opening ---

TEST_F(OfferZoneTest, TheOfferOpensAfterTheFirstDelayInsideAndOnlyWhileTheHeroIsSlowEnough)
{
    StackParts parts = MakeStack(1.0f);
    EnterHero(*parts.trigger);
    // Just short of the 1 s delay.
    Seconds(0.875f);
    EXPECT_FALSE(claimScreen->IsShown()) << "the first delay is not over";

    hero.movement->speed = 150.0f;
    // The delay runs out during these 2 s, which leaves the speed as the only thing holding the
    // offer back.
    Seconds(2.0f);
    EXPECT_FALSE(claimScreen->IsShown()) << "he runs faster than the threshold of 100";
    EXPECT_EQ(input->blockers.size(), 0u);

    hero.movement->speed = 100.0f;
    // One frame is enough, because the delay is already over and the speed is checked again each
    // frame. The comparison includes the threshold itself.
    Frames(1);
    ASSERT_TRUE(claimScreen->IsShown()) << "at the threshold it opens";
    EXPECT_EQ(input->blockers.size(), 1u);
    EXPECT_FLOAT_EQ(hero.movement->speed, 0.0f) << "he was stopped";
    EXPECT_TRUE(parts.offer->OfferShowed());
    EXPECT_EQ(claimScreen->CurrentWindow(), OfferClaimUI::OfferWindow::Resource);
    EXPECT_EQ(claimScreen->ShownResourceType(), &wood);
    EXPECT_EQ(claimScreen->ShownAmount(), 128);
    // The last four entries: input is blocked before the hero is stopped, and the screen's sound
    // and button follow.
    EXPECT_EQ(Since(journal.size() - 4), (Journal{"Block", "Stop", "Sound:open", "ButtonActive:rew_offer_resources"}));
}

TEST_F(OfferZoneTest, ClosingKeepsItShutUntilTheHeroLeavesAndTheFirstDelayRunsOncePerLoad)
{
    StackParts parts = MakeStack(1.0f);
    int opened = 0;
    // Subscribed before the first opening, so that one is counted too.
    parts.offer->OfferOpened.Subscribe([&](Quorvane::Offers::FullScreenOfferZone&) { ++opened; });
    OpenOffer(parts);
    const std::size_t from = journal.size();
    claimScreen->Close();
    // "Click:false" is a close without a claim. The input comes back in the same call, with no
    // frame in between.
    EXPECT_EQ(Since(from), (Journal{"Click:false", "Unblock"}));
    EXPECT_FALSE(claimScreen->IsShown());
    Seconds(3.0f);
    EXPECT_EQ(opened, 1) << "it does not reopen while he stays";

    // Leaving is what lifts the ban set by closing; time spent inside does not.
    ExitHero(*parts.trigger);
    Seconds(1.0f);
    EnterHero(*parts.trigger);
    // One frame, far less than the 1 s delay, shows that the delay is not run a second time.
    Frames(1);
    EXPECT_EQ(opened, 2) << "back inside, it opens at once: the first delay ran only once";
    EXPECT_TRUE(claimScreen->IsShown());
    EXPECT_EQ(input->blockers.size(), 1u);
}

TEST_F(OfferZoneTest, TheZoneWorksOnlyWhileTheHeroIsInside)
{
    StackParts parts = MakeStack(1.0f);
    EXPECT_FALSE(parts.offer->Enabled()) << "idle zones cost nothing per frame";
    EnterHero(*parts.trigger);
    // Entering and leaving switch the component on and off at once, without waiting for a frame.
    EXPECT_TRUE(parts.offer->Enabled());
    Seconds(0.5f);
    ExitHero(*parts.trigger);
    EXPECT_FALSE(parts.offer->Enabled());
    // Five seconds outside add nothing. The sum inside is 0.5 + 0.375 = 0.875 s, and the last
    // 0.125 s brings it to exactly 1 s.
    Seconds(5.0f);
    EnterHero(*parts.trigger);
    Seconds(0.375f);
    EXPECT_FALSE(claimScreen->IsShown()) << "the delay counts only inside: 0.875 s of 1 s so far";
    Seconds(0.125f);
    EXPECT_TRUE(claimScreen->IsShown());
}

// --- Claiming ---

TEST_F(OfferZoneTest, AClaimSwitchesTheTriggerOffUnblocksAndAfterTheDelayPlaysTheEffectsThenApplies)
{
    StackParts parts = MakeStack(1.0f, 3);
    OpenOffer(parts);
    std::size_t from = journal.size();
    claimScreen->Claim();
    // All of this happens inside Claim. The trigger goes off before the input is given back, so a
    // hero free to move cannot open the offer again.
    EXPECT_EQ(Since(from), (Journal{"Click:true", "Rewarded:rew_offer_resources", "TriggerOff", "Unblock"}));
    EXPECT_FALSE(claimScreen->IsShown());
    EXPECT_TRUE(input->blockers.empty());

    from = journal.size();
    Frames(1);
    EXPECT_EQ(Since(from), Journal{}) << "nothing before 0.2 s";
    // The second frame passes the 0.2 s mark, and everything the claim gives starts in it.
    Frames(1);
    // Guards the range read below. More entries may follow these six, so only the first six are
    // compared.
    ASSERT_GE(journal.size(), from + 6);
    EXPECT_EQ(Journal(journal.begin() + static_cast<long>(from), journal.begin() + static_cast<long>(from) + 6),
              (Journal{"Sound:claim", "DecorOff", "Particles:1", "LabelTriggerOff", "Added:Wood", "Sound:add"}));
    EXPECT_FLOAT_EQ(particles->lastPosition.y, 2.0f) << "the effect's pose is relative to the zone";
    EXPECT_FLOAT_EQ(particles->lastPosition.z, 10.0f);

    Seconds(3.0f);
    EXPECT_EQ(Wood(), 3);
    EXPECT_FALSE(parts.trigger->GetGameObject().ActiveSelf()) << "never again in this load";
    EXPECT_FALSE(claimScreen->IsShown());
}

TEST_F(OfferZoneTest, AFailedClaimGivesNothingAndLeavesTheScreenUp)
{
    StackParts parts = MakeStack();
    OpenOffer(parts);
    // The ad is shown but reports nothing earned, so the journal has neither "TriggerOff" nor
    // "Unblock" and the offer stays open.
    ads->earned = false;
    const std::size_t from = journal.size();
    claimScreen->Claim();
    EXPECT_EQ(Since(from), (Journal{"Click:true", "Rewarded:rew_offer_resources"}));
    EXPECT_TRUE(claimScreen->IsShown());
    EXPECT_TRUE(claimScreen->NoConnectionWarningShown());
    // The block stays because the screen is still up; the input is given back when the screen
    // closes or a claim succeeds.
    EXPECT_EQ(input->blockers.size(), 1u);
    Seconds(3.0f);
    EXPECT_EQ(Wood(), 0);
    EXPECT_TRUE(parts.trigger->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.decor->ActiveSelf());

    ads->earned = true;
    // Claimed again on the same open screen, without the hero leaving. Of the 128 items 100 fit.
    claimScreen->Claim();
    Seconds(20.0f);
    EXPECT_EQ(Wood(), 100) << "a second try can still earn it (up to the inventory's cap)";
}

TEST_F(OfferZoneTest, AnAdThatAnswersLateHandsTheOfferOutOnceAndNotAfterAClose)
{
    StackParts parts = MakeStack(1.0f, 3);
    OpenOffer(parts);
    // Answers now wait in the pending list until the test calls them, so two presses leave two
    // requests open at once.
    ads->deferred = true;
    claimScreen->Claim();
    claimScreen->Claim();
    ASSERT_EQ(ads->pending.size(), 2u);
    ads->pending[0](true);
    // The second good answer arrives after the offer was handed out and must change nothing: one
    // claim sound and 3 wood, not 6.
    ads->pending[1](true);
    Seconds(2.0f);
    EXPECT_EQ(Count("Sound:claim"), 1);
    EXPECT_EQ(Wood(), 3);

    StackParts other = MakeStack(1.0f, 3);
    // Both stacks stand in the same place and share one claim screen, so the hero leaves the first
    // before he enters the second.
    ExitHero(*parts.trigger);
    OpenOffer(other);
    // Drops the answers already used, so index 0 below is the new request.
    ads->pending.clear();
    claimScreen->Claim();
    claimScreen->Close();
    // The ad was earned, but the close came first and wins. The totals stay those of the first
    // stack.
    ads->pending[0](true);
    Seconds(2.0f);
    EXPECT_EQ(Count("Sound:claim"), 1) << "closed before the answer: nothing more";
    EXPECT_EQ(Wood(), 3);
    EXPECT_TRUE(input->blockers.empty());
}

// --- The stack ---

TEST_F(OfferZoneTest, TheStackShowsGlowingItemsThatCannotBePickedUpAndALabelWhileTheHeroIsNear)
{
    StackParts parts = MakeStack(1.0f, 42);
    for (engine::Transform* point : parts.spawnPoints)
    {
        // Exactly one item hangs under each point, and its local x of 0 puts it on the point
        // itself.
        ASSERT_EQ(point->ChildCount(), 1);
        auto* item = point->GetChild(0)->GetGameObject().GetComponent<WorldResource>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ResourceType(), &wood);
        EXPECT_FLOAT_EQ(item->GetTransform().LocalPosition().x, 0.0f);
        EXPECT_FALSE(item->GetGameObject().GetComponent<engine::SphereCollider>()->Enabled())
            << "its logic is off: it cannot be picked up";
    }
    EXPECT_EQ(parts.count->GetText(), "42");
    EXPECT_EQ(parts.icon->ShownResourceType(), &wood);
    EXPECT_TRUE(parts.label->IsHidden());
    EnterHero(*parts.labelTrigger);
    // Long enough for the label's scaling to finish, as it does not change at once.
    Seconds(1.0f);
    EXPECT_FALSE(parts.label->IsHidden());
    ExitHero(*parts.labelTrigger);
    Seconds(1.0f);
    EXPECT_TRUE(parts.label->IsHidden());
}

TEST_F(OfferZoneTest, A128StackAddsTheFirstAtOnceThenAtMostOneAFrameWhile43IconsFly)
{
    // Lifts the cap above 128; with the default one the count would stop at 100 and the loop below
    // would never reach its goal.
    SetField(wood, "_maxItemsInStorage", 1000);
    StackParts parts = MakeStack(1.0f, 128);
    OpenOffer(parts);
    // Small frames make the limit of one add a frame visible.
    engine->SetFrameTime(1.0f / 60.0f);
    claimScreen->Claim();
    int frames = 0;
    // Waits out the 0.2 s after the claim, about 12 frames. The bound of 60 ends the loop if
    // nothing is ever added.
    while (Wood() == 0 && frames < 60)
    {
        engine->Step();
        ++frames;
    }
    EXPECT_EQ(Wood(), 1) << "the first add comes with the claim effects";
    int previous = Wood();
    int addFrames = 0;
    // 127 items are left after the first, so at one a frame this takes at least 127 frames. The
    // bound of 300 is 5 s.
    for (int i = 0; i < 300 && Wood() < 128; ++i)
    {
        engine->Step();
        EXPECT_LE(Wood() - previous, 1) << "frame " << i;
        previous = Wood();
        ++addFrames;
    }
    EXPECT_EQ(Wood(), 128);
    EXPECT_GE(addFrames, 127) << "one a frame at most: about 2 s at 60 frames a second";
    // One more second shows that no late add goes past 128 and lets the last icons start.
    Seconds(1.0f);
    EXPECT_EQ(Wood(), 128);
    EXPECT_EQ(spentCanvas->IconsFlownToCanvasCount(), 43);
    EXPECT_EQ(spentCanvas->LastFlownResourceType(), &wood);
    EXPECT_FLOAT_EQ(spentCanvas->LastFlightStart().z, 10.0f) << "icons fly from the zone";
    // The sound goes with the icons, not with the items: 43 times for 128 wood.
    EXPECT_EQ(Count("Sound:add"), 43);
}

TEST_F(OfferZoneTest, TheAddsStopAtTheInventorysCap)
{
    StackParts parts = MakeStack(1.0f, 128);
    OpenOffer(parts);
    claimScreen->Claim();
    // Enough time for all 128 adds to be tried; the last 28 find the storage full.
    Seconds(20.0f);
    EXPECT_EQ(Wood(), 100) << "the default cap of 100 holds; the adds past it are refused";
}

struct IconsCase
{
    float multiplier;
    int amount;
    int icons;
};

class OfferIconsTest : public OfferZoneTest, public ::testing::WithParamInterface<IconsCase>
{
};

// Checks the number twice: as the offer works it out, and as the icons that really flew after a
// claim.
TEST_P(OfferIconsTest, IconsAreTheCeilingOfMultiplierTimesAmountAndAtLeastOne)
{
    StackParts parts = MakeStack(1.0f, GetParam().amount, GetParam().multiplier);
    EXPECT_EQ(parts.offer->ResourceIconsCount(), GetParam().icons);
    OpenOffer(parts);
    claimScreen->Claim();
    Seconds(20.0f);
    EXPECT_EQ(spentCanvas->IconsFlownToCanvasCount(), GetParam().icons);
}

// The products are 42.24, 0, 1.5, 4 and 0, which give 43, 1, 2, 4 and 1 icons. The two zeros test
// the minimum of one, which holds even for an empty stack.
INSTANTIATE_TEST_SUITE_P(Counts, OfferIconsTest,
                         ::testing::Values(IconsCase{0.33f, 128, 43}, IconsCase{0.0f, 128, 1}, IconsCase{0.5f, 3, 2},
                                           IconsCase{1.0f, 4, 4}, IconsCase{0.33f, 0, 1}));

// --- Going away with the screen up ---

enum class Removal
{
    // Two ways for a zone to vanish; either has to release the block it holds on the input.
    Deactivated,
    Destroyed,
};

class OfferRemovalTest : public OfferZoneTest, public ::testing::WithParamInterface<Removal>
{
};

TEST_P(OfferRemovalTest, AZoneThatGoesAwayWithItsScreenUpGivesTheInputBack)
{
    StackParts parts = MakeStack();
    OpenOffer(parts);
    // Makes sure there is a block to release, since otherwise the empty list below would prove
    // nothing.
    ASSERT_EQ(input->blockers.size(), 1u);
    if (GetParam() == Removal::Deactivated)
        parts.offer->GetGameObject().SetActive(false);
    else
        engine::Object::Destroy(parts.offer->GetGameObject());
    // After a destroy the pointer to the offer is no longer good, so from here on the test reads
    // only the input, the screen and the storage.
    Frames(1);
    EXPECT_TRUE(input->blockers.empty());
    EXPECT_TRUE(input->InputIsEnabled());

    // The screen's buttons still work and give nothing more.
    claimScreen->Close();
    // Leaves time for anything the close might have started. The zone's block is already released,
    // so the list must stay empty and no wood may arrive.
    Seconds(1.0f);
    EXPECT_TRUE(input->blockers.empty());
    EXPECT_EQ(Wood(), 0);
}

INSTANTIATE_TEST_SUITE_P(Removals, OfferRemovalTest, ::testing::Values(Removal::Deactivated, Removal::Destroyed));

} // namespace
} // namespace QuorvaneTests
