// The warrior and weapon offers: what they set up at the start, the lines said near them, and what a claim gives
// (the warrior joins the hero's team and live squad; the weapon becomes the hero's, drawn, and stays drawn among
// enemies after his cheer).

#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Combat/States/HideWeaponState.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/economy/Offers/WarriorHireOffer.h"
#include "game/economy/Offers/WeaponPickOffer.h"
#include "tests/game/economy/Offers/OffersFixture.h"

#include <gtest/gtest.h>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Offers::WarriorHireOffer;
using Quorvane::Offers::WeaponPickOffer;

class OfferKindsTest : public OffersTest
{
protected:
    OfferKindsTest()
    {
        // This one data object goes on the instrument and into the offer, so the tests can
        // recognise the weapon by its address.
        sword->SetUniqueName("sword");
        sword->SetHasCustomAnimations(false);
        // The name is what the journal shows for this line, as "Bubble:Hello".
        hello.SetName("Hello");
        engine::GameObject& swordObject = Scene().CreateGameObject("Sword");
        swordInstrument = &swordObject.AddComponent<WeaponInstrument>();
        swordInstrument->SetWeaponData(sword.get());
        // The offer gets its weapon from this list. With the list empty, DisplayedWeapon is null
        // and a claim leaves the hero's weapon as it was.
        handWeapons->weapons.push_back(swordInstrument);
        template_ = &Scene().CreateGameObject("WarriorTemplate").AddComponent<Character>();
        // Switched off so that the template takes no part in the frames that follow; the tests
        // look at the warrior the offer gets from the creator.
        template_->GetGameObject().SetActive(false);
    }

    // The zone's root at (0, 0, 10) with its offer trigger and its dialog trigger.
    template <class TOffer> TOffer& MakeOffer(const std::string& name)
    {
        // Wires only what both kinds of offer share and runs no frame. The caller must set its own
        // fields first and then step once, because the offer sets itself up in that frame.
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 10.0f});
        auto& offer = root.AddComponent<TOffer>();
        trigger = &MakeTrigger(root.GetTransform());
        // Separate from the offer trigger, so a test can have a line said without opening the
        // claim screen.
        dialogTrigger = &MakeTrigger(root.GetTransform(), "DialogTrigger");
        SetField(offer, "_delayBeforeCanOpenOffer", 1.0f);
        SetField(offer, "_trigger", engine::Ref<PlayerTrigger>(*trigger));
        SetField(offer, "_weaponData", engine::Ref<WeaponStaticData>(*sword));
        SetField(offer, "_dialogTrigger", engine::Ref<PlayerTrigger>(*dialogTrigger));
        return offer;
    }

    // Prepares the squad creator as well as the offer, since a claimed warrior has to enter a live
    // squad.
    WarriorHireOffer& MakeWarriorOffer()
    {
        auto& offer = MakeOffer<WarriorHireOffer>("WarriorOffer");
        // The movement data hangs on the visual data and is not given to the offer directly; the
        // first warrior test checks that it still reaches the character.
        SetField(*look, "_movementData", engine::Ref<Quorvane::Characters::MovementData>(*lookMovement));
        SetField(offer, "_characterTemplate", engine::Ref<Character>(*template_));
        SetField(offer, "_visualData", engine::Ref<Quorvane::Characters::Visual::CharacterData>(*look));
        SetField(offer, "_neutralTeam", engine::Ref<CombatTeam>(*neutralTeam));
        SetField(offer, "_playerTeam", engine::Ref<CombatTeam>(*heroTeam));
        SetField(offer, "_warriorDialogs", std::vector<engine::Ref<DialogData>>{engine::Ref<DialogData>(hello)});
        auto& roster =
            squadCreator->GetGameObject().AddComponent<Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData>();
        // The creator receives the hero, the character and weapon sources and the roster before
        // Initialize, and both calls come before the first frame.
        squadCreator->Construct(*hero.player, *charactersCreator, *handWeapons, roster);
        squadCreator->Initialize();
        Frames(1);
        return offer;
    }

    WeaponPickOffer& MakeWeaponOffer()
    {
        auto& offer = MakeOffer<WeaponPickOffer>("WeaponOffer");
        spawnPoint = &Scene().CreateGameObject("SpawnPoint", &offer.GetTransform());
        // One unit above the zone's root, which puts the weapon at (0, 1, 10) in the world.
        spawnPoint->GetTransform().SetLocalPosition(engine::Vector3{0.0f, 1.0f, 0.0f});
        SetField(offer, "_spawnPoint", engine::Ref<engine::Transform>(spawnPoint->GetTransform()));
        SetField(offer, "_dialogs", std::vector<engine::Ref<DialogData>>{engine::Ref<DialogData>(hello)});
        Frames(1);
        return offer;
    }

    // Walks the hero in, waits out the 1 s delay and claims. The last 0.25 s covers the 0.2 s a
    // claim waits before it is applied. A failed assertion ends this helper alone, and the calling
    // test goes on.
    void ClaimOffer()
    {
        EnterHero(*trigger);
        Seconds(1.0f);
        ASSERT_TRUE(claimScreen->IsShown());
        claimScreen->Claim();
        Seconds(0.25f);
    }

    // An enemy of the hero standing in his detector.
    void EnemyNearHero()
    {
        engine::GameObject& object = Scene().CreateGameObject("Enemy");
        auto& body = object.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        auto& enemy = object.AddComponent<Character>();
        SetField(enemy, "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(enemy, "_team", engine::Ref<CombatTeam>(*enemyTeam));
        // The body and the team are set before this. The character gets empty parts, as it only
        // has to count as an enemy.
        enemy.Construct({}, {}, {}, {});
        enemy.Initialize();
        // The detector is told of the body directly, so nothing here depends on a physics step
        // finding the overlap.
        hero.detector->OnTriggerEnter(body);
        ASSERT_TRUE(hero.combat->HasEnemiesNearBy());
    }

    // True only in the hide state. Any other state, or none at all, reads as not put away, because
    // the cast then gives null.
    bool WeaponPutAway() const
    {
        return dynamic_cast<Quorvane::Combat::HideWeaponState*>(hero.combat->CurrentState()) != nullptr;
    }

    // The fixture owns the data objects, while the offer holds references to them, so they have to
    // stay alive as long as it is in use.
    std::unique_ptr<WeaponStaticData> sword = std::make_unique<WeaponStaticData>();
    std::unique_ptr<Quorvane::Characters::Visual::CharacterData> look =
        std::make_unique<Quorvane::Characters::Visual::CharacterData>();
    std::unique_ptr<Quorvane::Characters::MovementData> lookMovement =
        std::make_unique<Quorvane::Characters::MovementData>();
    DialogData hello;
    // The raw pointers from here on own nothing. They point at objects in the scene and stay null
    // until the constructor or a Make method fills them.
    WeaponInstrument* swordInstrument = nullptr;
    Character* template_ = nullptr;
    PlayerTrigger* trigger = nullptr;
    PlayerTrigger* dialogTrigger = nullptr;
    engine::GameObject* spawnPoint = nullptr;
};

// --- Warrior ---

TEST_F(OfferKindsTest, TheWarriorWaitsInTheZoneOnTheNeutralTeamWithTheOfferedHealthAndWeaponWaving)
{
    WarriorHireOffer& offer = MakeWarriorOffer();
    Character* warrior = offer.Warrior();
    ASSERT_NE(warrior, nullptr);
    EXPECT_EQ(charactersCreator->parentGiven, &offer.GetTransform());
    EXPECT_FLOAT_EQ(warrior->GetTransform().Position().z, 10.0f);
    // The creator keeps the overrides it was handed, so these checks look at what the offer asked
    // for.
    const auto& given = charactersCreator->overrides;
    // The fixture sets no health, so 200 is the offer's own default. The claim screen must show
    // the same number further down.
    EXPECT_EQ(given.StartHealthAmount, 200);
    EXPECT_EQ(given.Team.Get(), neutralTeam.get());
    // The character is given the instrument from the list, while the claim screen shows the
    // weapon's data.
    EXPECT_EQ(given.Weapon.Get(), swordInstrument);
    EXPECT_EQ(given.VisualData.Get(), look.get());
    EXPECT_EQ(given.MovementData.Get(), lookMovement.get());
    auto* animator = static_cast<HandAnimator*>(warrior->GetCharacterAnimator());
    // The whole list is compared, so waving must be the only full-body animation played so far.
    EXPECT_EQ(animator->fullBody, std::vector<int>{AnimationsCharacter::Waving});

    EnterHero(*trigger);
    Seconds(1.0f);
    EXPECT_EQ(claimScreen->CurrentWindow(), OfferClaimUI::OfferWindow::Warrior);
    EXPECT_EQ(claimScreen->ShownHealth(), 200);
    EXPECT_EQ(claimScreen->ShownWeapon(), sword.get());
    EXPECT_EQ(claimScreen->CurrentPlacement(), "rew_offer_warrior");
}

TEST_F(OfferKindsTest, TheWarriorGreetsTheHeroUnlessHeIsAlreadySpeaking)
{
    WarriorHireOffer& offer = MakeWarriorOffer();
    EnterHero(*dialogTrigger);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bubble:Hello"), 1);
    ASSERT_TRUE(offer.Warrior()->GetDialogPlayer()->HasSpeechBubble());
    // Leaving first makes the next entry a real one, so the bubble still up is what keeps the
    // count at 1.
    ExitHero(*dialogTrigger);
    EnterHero(*dialogTrigger);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bubble:Hello"), 1) << "a bubble is still up over him";
    // The bubble is marked as gone by hand. The next entry can then bring a second greeting, for a
    // total of 2.
    offer.Warrior()->GetDialogPlayer()->SetHasSpeechBubble(false);
    ExitHero(*dialogTrigger);
    EnterHero(*dialogTrigger);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bubble:Hello"), 2);
}

TEST_F(OfferKindsTest, AClaimedWarriorJoinsTheHerosTeamAndLiveSquad)
{
    WarriorHireOffer& offer = MakeWarriorOffer();
    ClaimOffer();
    Character* warrior = offer.Warrior();
    EXPECT_EQ(warrior->Team(), heroTeam.get());
    ASSERT_EQ(squad->OnlySoldiersCount(), 1);
    auto* soldier = dynamic_cast<CombatAI*>(warrior->GetCharacterAI());
    EXPECT_EQ(squad->Soldiers()[0].Get(), soldier);
    EXPECT_EQ(soldier->Leader(), hero.combat);
    // With a single soldier on the ring his place is straight along x, at the full distance from
    // the leader.
    EXPECT_NEAR(soldier->WorldOffsetFromLeader().x, squad->DistanceFromLeader(), 1e-4f)
        << "the ring was laid out again with him on it";
    // The greeting ends with the claim: a hired warrior has no more lines to say in the zone.
    EXPECT_FALSE(dialogTrigger->GetGameObject().ActiveSelf());
}

// --- Weapon ---

TEST_F(OfferKindsTest, TheWeaponLiesAtItsSpawnPointAndTheHeroSaysALineNearIt)
{
    WeaponPickOffer& offer = MakeWeaponOffer();
    ASSERT_EQ(offer.DisplayedWeapon(), swordInstrument);
    // The weapon becomes a child of the spawn point and takes its height: 0 for the root plus 1
    // for the point.
    EXPECT_EQ(swordInstrument->GetTransform().Parent(), &spawnPoint->GetTransform());
    EXPECT_FLOAT_EQ(swordInstrument->GetTransform().Position().y, 1.0f);
    EnterHero(*dialogTrigger);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Bubble:Hello"), 1);
    // Here the hero himself speaks, unlike at the warrior offer, where the bubble belongs to the
    // warrior.
    EXPECT_TRUE(hero.player->GetDialogPlayer()->HasSpeechBubble());

    EnterHero(*trigger);
    Seconds(1.0f);
    EXPECT_EQ(claimScreen->CurrentWindow(), OfferClaimUI::OfferWindow::Weapon);
    EXPECT_EQ(claimScreen->ShownWeapon(), sword.get());
    EXPECT_EQ(claimScreen->CurrentPlacement(), "rew_offer_weapon");
}

TEST_F(OfferKindsTest, AClaimedWeaponIsDrawnAndPutAwayAfterTheCheerWithNoEnemiesNear)
{
    MakeWeaponOffer();
    ClaimOffer();
    EXPECT_EQ(hero.combat->WeaponData(), sword.get());
    EXPECT_FALSE(WeaponPutAway()) << "drawn";
    // ClaimOffer has already let 0.25 s go by, so the cheer is seen 0.625 s after the claim and
    // the weapon is away by 1.625 s.
    Seconds(0.375f);
    EXPECT_EQ(hero.animator->LastUpper(), AnimationsCharacter::RewardFull);
    Seconds(1.0f);
    EXPECT_TRUE(WeaponPutAway());
}

TEST_F(OfferKindsTest, AWeaponClaimedNearEnemiesStaysDrawn)
{
    MakeWeaponOffer();
    // The enemy is in the detector before the claim, so he is near during the whole cheer.
    EnemyNearHero();
    ClaimOffer();
    // 1.75 s after the claim, later than the 1.625 s at which the test above finds the weapon
    // already put away.
    Seconds(1.5f);
    EXPECT_EQ(hero.combat->WeaponData(), sword.get());
    EXPECT_FALSE(WeaponPutAway());
    EXPECT_EQ(hero.animator->LastUpper(), AnimationsCharacter::Idle) << "after the cheer he stands ready";
}

TEST_F(OfferKindsTest, WithoutAPoolForTheWeaponTheHeroKeepsHisOwn)
{
    // Emptied before the offer is made, because the offer looks for its weapon in its first frame.
    handWeapons->weapons.clear();
    WeaponPickOffer& offer = MakeWeaponOffer();
    EXPECT_EQ(offer.DisplayedWeapon(), nullptr);
    WeaponStaticData* before = hero.combat->WeaponData();
    // The claim itself still goes through: the helper expects the screen to open even with no
    // weapon on display.
    ClaimOffer();
    Seconds(1.5f);
    EXPECT_EQ(hero.combat->WeaponData(), before);
}

} // namespace
} // namespace QuorvaneTests
