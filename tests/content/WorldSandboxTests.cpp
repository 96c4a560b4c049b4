// The world sandbox from content: a tile behind its spend zone, then a building opener. Over an empty store the
// sandbox completes the tile's step at 1 s and the opener at 3 s; a restart over the same store finds both open.
// Beside them a wood stack is on offer: the hero walks into it, claims it, and every load offers it again. At the
// sides a warrior waits to be hired into the hero's squad and a sword lies on a stand for him; a stone stack behind
// them comes into view once the cottage is built. Every claim runs the scene's rewarded ad, which grants it.

#include "engine/core/Transform.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/boot/Sandbox/WorldSandboxBootstrap.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/Building/BuildingVisual.h"
#include "game/economy/Building/LevelBuilding.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Offers/ResourceOfferDelayedActivator.h"
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"
#include "game/economy/Offers/WarriorHireOffer.h"
#include "game/economy/Offers/WeaponPickOffer.h"
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/Tiles/WorldTile.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "tests/content/ContentFixture.h"

#include <algorithm>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tiles::Animations::TileRestoreAnimation;

// Each test plays the sandbox by stepping time and reads its state through these helpers. They
// look their objects up anew on every call, so they answer for the scene loaded now; a reference
// taken before Restart() belongs to the earlier run and must be fetched again.
class WorldSandboxTest : public StoredGameFixture
{
protected:
    WorldSandboxTest() : StoredGameFixture("WorldSandbox") {}

    Quorvane::Boot::WorldSandboxBootstrap& Boot() { return On<Quorvane::Boot::WorldSandboxBootstrap>("Economy"); }
    Quorvane::Boot::DefaultSceneBootstrap& Scene() { return On<Quorvane::Boot::DefaultSceneBootstrap>("Level"); }
    TileRestoreAnimation& Reveal()
    {
        // A cast to a reference throws when the tile opens with another kind of animation, so the
        // test fails here and not later on a null.
        return dynamic_cast<TileRestoreAnimation&>(*Boot().TileStep()->TileToOpen()->OpenAnimation());
    }
    // True only when both gates are on, so false means that at least one is off. ActiveSelf reads
    // each gate's own switch, whatever its parents are set to.
    bool GatesOn()
    {
        engine::Transform& tile = (*t)->Scenes().ActiveScene()->FindRoot("Tile")->GetTransform();
        return tile.Find("GateA")->GetGameObject().ActiveSelf() && tile.Find("GateB")->GetGameObject().ActiveSelf();
    }
    Quorvane::Buildings::LevelBuilding& Cottage()
    {
        return *(*t)->Scenes().ActiveScene()->FindRoot("Cottage")->GetComponent<Quorvane::Buildings::LevelBuilding>();
    }
    Quorvane::Environment::Doors::Door& Door() { return *Cottage().VisualBuilding()->MainDoor()->Door(); }
    // Asks for the hierarchy, unlike GatesOn: a mesh that is switched on under a hidden parent
    // does not count as shown.
    bool MeshShown() { return Cottage().VisualBuilding()->Mesh()->GetGameObject().ActiveInHierarchy(); }

    Quorvane::Offers::ResourceStacks::ResourceStackOffer& Offer()
    {
        return *(*t)->Scenes()
                    .ActiveScene()
                    ->FindRoot("WoodOffer")
                    ->GetComponent<Quorvane::Offers::ResourceStacks::ResourceStackOffer>();
    }
    Quorvane::UI::OfferClaimUI& ClaimScreen() { return *Scene().MainCanvas()->OfferClaimScreen(); }
    // Counts the kind of resource the wood offer gives, so it needs that offer in the loaded scene
    // with its type set.
    int StoredWood()
    {
        return On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(
            *Offer().ResourceType());
    }
    // The hero stands still at the point: the offer opens only for a hero who has stopped.
    void WalkHeroTo(const engine::Vector3& point)
    {
        // Puts him there at once, facing along +z, without crossing the ground between. Nothing
        // has reacted yet when this returns: callers step time before they look at an offer.
        Scene().Player()->Movement()->TeleportTo(point, engine::Vector3{0.0f, 0.0f, 1.0f});
    }
    void WalkHeroIntoTheOffer() { WalkHeroTo(Offer().GetTransform().Position()); }
    template <class TOffer> TOffer& OfferOn(const char* root) { return On<TOffer>(root); }
    // The hero steps into the zone's claim trigger and waits until its screen is up.
    void WalkHeroIntoTheClaimTriggerOf(Quorvane::Offers::FullScreenOfferZone& offer)
    {
        engine::Transform* trigger = offer.GetTransform().Find("Trigger");
        // A fatal check in a helper returns from the helper only; the calling test goes on with
        // its next line.
        ASSERT_NE(trigger, nullptr);
        WalkHeroTo(trigger->Position());
        t->StepSeconds(1.5);
        ASSERT_TRUE(ClaimScreen().IsShown()) << offer.GetGameObject().Name();
    }
    Quorvane::Combat::CharacterCombat& HeroCombat()
    {
        Quorvane::Combat::CharacterCombat* combat = Scene().Player()->Combat();
        // ASSERT_NE returns without a value and would not compile in a function that returns a
        // reference, hence EXPECT_NE.
        EXPECT_NE(combat, nullptr);
        return *combat;
    }
};

TEST_F(WorldSandboxTest, EveryTilesRevealHasAtLeastOnePiece)
{
    Start();
    t->Step();
    std::vector<TileRestoreAnimation*> reveals;
    for (engine::GameObject* root : (*t)->Scenes().ActiveScene()->RootGameObjects())
    {
        // Each root fills a list of its own, joined afterwards, so the result does not depend on
        // whether the search clears the list it is given.
        std::vector<TileRestoreAnimation*> found;
        root->GetTransform().GetComponentsInChildren(found, true);
        reveals.insert(reveals.end(), found.begin(), found.end());
    }
    // Without this the loop below would pass over an empty list and prove nothing.
    ASSERT_FALSE(reveals.empty());
    for (TileRestoreAnimation* reveal : reveals)
        EXPECT_GE(reveal->AllAnimations().size(), 1u) << reveal->GetGameObject().Name();
    ExpectQuiet("the start");
}

TEST_F(WorldSandboxTest, TheRevealEndsWithTheTargetsOnAndTheConstructionWithTheDoorOpenThenARestartFindsBothOpen)
{
    Start();
    // Just short of the tile's step at 1 s; the steps of this test add up to 0.9, 1.1, 3.1 and 7.1
    // s. A change to the sandbox's times has to be carried over here.
    t->StepSeconds(0.9);
    EXPECT_FALSE(Boot().TileStep()->IsOpened());
    EXPECT_FALSE(GatesOn()) << "the tile's objects are off while it is closed";

    // At 1.1 s the step is done but its reveal has only begun: the tile counts as opened before
    // its gates are on.
    t->StepSeconds(0.2);
    EXPECT_TRUE(Boot().TileStep()->IsOpened());
    EXPECT_TRUE(Reveal().AnimationStarted());
    EXPECT_FALSE(GatesOn());

    // At 3.1 s the opener's step at 3 s has passed. The building, too, is opened at the start of
    // its construction, with the mesh still hidden.
    t->StepSeconds(2.0);
    EXPECT_TRUE(Boot().BuildingOpener()->IsOpened());
    EXPECT_EQ(Boot().BuildingOpener()->CurrentSelectedBuilding(), &Cottage());
    EXPECT_TRUE(Cottage().IsConstructing());
    EXPECT_FALSE(MeshShown());

    // At 7.1 s both the reveal and the construction must be over.
    t->StepSeconds(4.0);
    EXPECT_FALSE(Reveal().AnimationStarted());
    EXPECT_TRUE(GatesOn()) << "the reveal ended with the targets on";
    EXPECT_FALSE(Cottage().IsConstructing());
    EXPECT_TRUE(MeshShown());
    EXPECT_TRUE(Door().IsOpen()) << "the construction ended with the door open";
    ExpectQuiet("the reveal and the construction");

    Restart();
    // A single frame, too short for either animation: what is open now was restored from the store
    // and not played again.
    t->Step();
    EXPECT_TRUE(Boot().TileStep()->IsOpened());
    EXPECT_FALSE(Reveal().AnimationStarted()) << "open at once";
    EXPECT_TRUE(GatesOn());
    EXPECT_TRUE(Cottage().IsOpened());
    EXPECT_FALSE(Cottage().IsConstructing()) << "finished without construction";
    EXPECT_TRUE(MeshShown());
    EXPECT_FALSE(Door().IsOpen()) << "no door animation at a load";
    // Goes past 3 s, when the opener's step came in the first run, to see that the standing
    // cottage is not constructed a second time.
    t->StepSeconds(4.0);
    EXPECT_FALSE(Cottage().IsConstructing());
    ExpectQuiet("the restart");
}

TEST_F(WorldSandboxTest, TheHeroInTheWoodOfferClaimsItIntoTheInventoryWithinItsCapAndARestartOffersItAgain)
{
    Start();
    t->StepSeconds(0.5);
    ASSERT_TRUE(Offer().IsActivated());
    ASSERT_NE(Offer().ResourceType(), nullptr);
    // Read from the resource type, so the expected sums below follow the content when the cap
    // changes.
    const int cap = Offer().ResourceType()->MaxItemsInStorage();
    const int startWood = StoredWood();
    EXPECT_EQ(startWood, 0);
    EXPECT_FALSE(ClaimScreen().IsShown()) << "the hero starts away from the offer";
    // No ad network here: the scene's ads grant every reward.
    auto* ads = dynamic_cast<Quorvane::Core::AnalyticsAndAdvertisement::VandrelAds*>(
        Quorvane::Core::ProjectServices::GetService<Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>());
    // The cast reaches the cheat flag, which is asked of VandrelAds itself and not of the general
    // ads service.
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->AdsCheatEnabled());

    WalkHeroIntoTheOffer();
    t->StepSeconds(1.5);
    ASSERT_TRUE(ClaimScreen().IsShown()) << "the hero stands in the offer";
    EXPECT_EQ(ClaimScreen().ShownResourceType(), Offer().ResourceType());
    EXPECT_EQ(ClaimScreen().ShownAmount(), Offer().AddAmount());
    // Kept to compare before and after the claim: the input is off while the screen is up and must
    // come back once it closes. The pointer is not used past the restart.
    auto* input = Quorvane::Core::LevelServices::GetService<Quorvane::Characters::IPlayerInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_FALSE(input->InputIsEnabled()) << "the claim screen holds the hero";

    ClaimScreen().Claim();
    t->StepSeconds(5.0);
    EXPECT_FALSE(ClaimScreen().IsShown());
    EXPECT_TRUE(input->InputIsEnabled());
    // The store starts at 0, so the expected count is the stack or the cap, whichever is smaller:
    // a stack of 30 under a cap of 20 would leave 20.
    EXPECT_EQ(StoredWood(), std::min(Offer().AddAmount(), cap)) << "the stack paid into the inventory";
    EXPECT_GT(Scene().MainCanvas()->SpentResources()->IconsFlownToCanvasCount(), 0);
    ExpectQuiet("the claim");

    // Walking out and back in the same run offers nothing more.
    WalkHeroTo(engine::Vector3{-2.0f, 0.0f, -1.5f});
    // Time away from the offer, so that coming back is a new entry and not the same stay.
    t->StepSeconds(0.5);
    WalkHeroIntoTheOffer();
    t->StepSeconds(1.5);
    EXPECT_FALSE(ClaimScreen().IsShown()) << "a claimed stack is gone for this run";

    Restart();
    t->StepSeconds(0.5);
    ASSERT_TRUE(Offer().IsActivated()) << "every load offers the stack again";
    // Measured anew, so the sum below does not assume what the load kept. With 30 after the load,
    // a stack of 30 and a cap of 50, the second claim must end at 50.
    const int woodAfterLoad = StoredWood();
    EXPECT_LE(woodAfterLoad, cap);
    EXPECT_FALSE(ClaimScreen().IsShown());
    WalkHeroIntoTheOffer();
    t->StepSeconds(1.5);
    ASSERT_TRUE(ClaimScreen().IsShown()) << "offered again after the restart";
    ClaimScreen().Claim();
    t->StepSeconds(5.0);
    EXPECT_EQ(StoredWood(), std::min(woodAfterLoad + Offer().AddAmount(), cap)) << "never past the kind's cap";
    ExpectQuiet("the claim after the restart");
}

TEST_F(WorldSandboxTest, AHiredWarriorLeavesTheNeutralsForTheHerosSquadAndFollowsHim)
{
    Start();
    t->StepSeconds(0.5);
    auto& offer = OfferOn<Quorvane::Offers::WarriorHireOffer>("WarriorOffer");
    ASSERT_TRUE(offer.IsActivated());
    // Held through the whole hire: the same character must change teams and join the squad, not a
    // copy made for it.
    Quorvane::Characters::Character* warrior = offer.Warrior();
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(warrior->Team()->Path(), "characters/teams/Neutral");
    EXPECT_EQ(warrior->Health().Health(), 200);
    ASSERT_NE(warrior->Combat(), nullptr);
    ASSERT_NE(warrior->Combat()->WeaponData(), nullptr);
    EXPECT_EQ(warrior->Combat()->WeaponData()->UniqueName(), "sword");
    EXPECT_TRUE(warrior->GetCharacterAnimator()->CurrentAnimationIs(Quorvane::Helpers::AnimationsCharacter::Waving));
    auto& squad = On<Quorvane::Combat::CombatSquad>("PlayerSquad");
    EXPECT_EQ(squad.Leader(), &HeroCombat()) << "the hero leads the squad";
    // The leader is already set and the count is still 0, so it leaves him out.
    EXPECT_EQ(squad.OnlySoldiersCount(), 0);

    WalkHeroIntoTheClaimTriggerOf(offer);
    EXPECT_EQ(ClaimScreen().CurrentWindow(), Quorvane::UI::OfferClaimUI::OfferWindow::Warrior);
    EXPECT_EQ(ClaimScreen().CurrentPlacement(), "rew_offer_warrior");
    EXPECT_EQ(ClaimScreen().ShownHealth(), 200);
    // Compares addresses: the screen must show the very data of the weapon he carries.
    EXPECT_EQ(ClaimScreen().ShownWeapon(), warrior->Combat()->WeaponData());
    EXPECT_NE(ClaimScreen().ShownIcon(), nullptr);
    ClaimScreen().Claim();
    t->StepSeconds(1.0);
    EXPECT_FALSE(ClaimScreen().IsShown());
    EXPECT_EQ(warrior->Team()->Path(), "characters/teams/Player");
    // Fatal because the next line reads the first soldier.
    ASSERT_EQ(squad.OnlySoldiersCount(), 1);
    EXPECT_EQ(squad.Soldiers()[0].Get(), warrior->GetCharacterAI());

    // The hero walks off across the field; his new soldier keeps near him.
    const engine::Vector3 away{2.0f, 0.0f, 8.0f};
    // The hero is there in an instant, so the soldier has the 8 s that follow to cover the whole
    // way on his own.
    WalkHeroTo(away);
    t->StepSeconds(8.0);
    const engine::Vector3 gap = warrior->Position() - Scene().Player()->Position();
    // Squared distance over the ground, height left out, against 4 squared: a gap of 3 and 2 gives
    // 13 and passes, 3 and 3 gives 18 and fails.
    EXPECT_LT(gap.x * gap.x + gap.z * gap.z, 4.0f * 4.0f) << "the soldier followed his leader";
    ExpectQuiet("the hire");
}

TEST_F(WorldSandboxTest, AClaimedSwordIsTheHerosDrawnWhileHeCheersThenSheathed)
{
    Start();
    t->StepSeconds(0.5);
    auto& offer = OfferOn<Quorvane::Offers::WeaponPickOffer>("SwordOffer");
    ASSERT_TRUE(offer.IsActivated());
    Quorvane::Combat::Weapons::WeaponInstrument* sword = offer.DisplayedWeapon();
    ASSERT_NE(sword, nullptr) << "the scene's hand weapons have a sword";
    engine::Transform* stand = offer.GetTransform().Find("SpawnPoint");
    ASSERT_NE(stand, nullptr);
    // The weapon on show hangs under the stand's spawn point; the claim must later put this same
    // instrument into the hero's hand.
    EXPECT_EQ(sword->GetTransform().Parent(), stand);
    Quorvane::Combat::CharacterCombat& combat = HeroCombat();
    EXPECT_NE(combat.WeaponData(), sword->WeaponData()) << "bare-handed at the start";

    WalkHeroIntoTheClaimTriggerOf(offer);
    EXPECT_EQ(ClaimScreen().CurrentWindow(), Quorvane::UI::OfferClaimUI::OfferWindow::Weapon);
    EXPECT_EQ(ClaimScreen().CurrentPlacement(), "rew_offer_weapon");
    EXPECT_EQ(ClaimScreen().ShownWeapon(), sword->WeaponData());
    ClaimScreen().Claim();
    // The sword is his 0.2 s after the claim and he cheers 0.3 s later, for 1 s, the sword drawn meanwhile.
    t->StepSeconds(1.0);
    // At 1.0 s the cheer, which runs from 0.5 s to 1.5 s, is halfway through, so the drawn sword
    // and the animation can both be seen.
    EXPECT_EQ(combat.HandWeapon(), sword);
    EXPECT_FALSE(combat.SwordHoldPoint()->IsStored(*sword)) << "drawn";
    EXPECT_TRUE(Scene().Player()->GetCharacterAnimator()->CurrentAnimationIs(
        Quorvane::Helpers::AnimationsCharacter::RewardFull))
        << "he cheers";
    // Now 4.0 s after the claim, well past the end of the cheer.
    t->StepSeconds(3.0);
    EXPECT_EQ(combat.HandWeapon(), sword) << "his to keep";
    EXPECT_TRUE(combat.SwordHoldPoint()->IsStored(*sword)) << "no enemy near: sheathed after the cheer";
    ExpectQuiet("the sword's claim");
}

TEST_F(WorldSandboxTest, TheStoneStackComesIntoViewAfterTheCottageAndAtOnceOnTheNextStart)
{
    Start();
    t->Step();
    auto& stones = OfferOn<Quorvane::Offers::ResourceStacks::ResourceStackOffer>("StoneOffer");
    On<Quorvane::Offers::ResourceOfferDelayedActivator>("StoneOfferActivator");
    EXPECT_FALSE(stones.GetGameObject().ActiveSelf()) << "hidden until the cottage is built";
    // Just past 4 s the opener's step at 3 s is done, but the stack must not have grown in yet.
    t->StepSeconds(4.0);
    ASSERT_TRUE(Boot().BuildingOpener()->IsOpened());
    // The scale tells more than the active switch here: it must be tiny whether or not the object
    // is already on.
    EXPECT_LT(stones.GetTransform().LocalScale().x, 0.1f) << "still waiting out its delay";
    // Just past 8 s, after the construction, the delay and the growing.
    t->StepSeconds(4.0);
    ASSERT_TRUE(stones.GetGameObject().ActiveSelf());
    EXPECT_NEAR(stones.GetTransform().LocalScale().x, 1.0f, 1e-3f) << "grown in";

    // Taken before the claim, so the check adds the stack to whatever is already stored and then
    // applies the cap.
    const int before =
        On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*stones.ResourceType());
    WalkHeroIntoTheClaimTriggerOf(stones);
    EXPECT_EQ(ClaimScreen().ShownResourceType(), stones.ResourceType());
    ClaimScreen().Claim();
    t->StepSeconds(3.0);
    EXPECT_EQ(On<Quorvane::MetaStorages::MainMetaStorage>("Economy").StoredResourcesCountOfType(*stones.ResourceType()),
              std::min(before + stones.AddAmount(), stones.ResourceType()->MaxItemsInStorage()));
    ExpectQuiet("the stone stack");

    Restart();
    // One frame leaves no time for a construction or a delay, so the stack can only be on because
    // the stored cottage was found standing. The offer is fetched again, as the earlier reference
    // belongs to the run before.
    t->Step();
    EXPECT_TRUE(
        OfferOn<Quorvane::Offers::ResourceStacks::ResourceStackOffer>("StoneOffer").GetGameObject().ActiveSelf())
        << "the cottage stands: shown at once";
    ExpectQuiet("the restart");
}

} // namespace
} // namespace QuorvaneTests
