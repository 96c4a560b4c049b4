// The AI sandbox as the game loads it from content: a blue squad (a placed leader and four soldiers in formation,
// all with swords) and five leaderless bare-handed reds start 8 apart inside each other's detectors, in an arena
// that is both squads' fight bounds, with rest points in it and one in the yard beside it. Left alone, their AIs
// bring them together: every red falls within a minute while a blue stands, the squads report each death once
// and the reds' end once, nobody hits a teammate, and afterwards nobody is still registered as anyone's attacker,
// the survivors have left the chase and sheathed their swords, and every rest point a fighter holds lies in the
// arena. In the yard beside the arena two workers keep to their job bounds: the first works the job inside his,
// never the one outside both, and the second, with no job in his, rests at the nearer point, which only his work
// type may use, playing its animation. Nearer the arena a carrier takes the Wood of a pile to the spend zone of the
// scene's one progression step, the workshop; once it is paid the workshop opens, and with it the second of the
// carrier's bounds, so that he works there next. The arena's start asks for the battle music. The sandbox's start names
// each part it wires when that part is missing.

#include "ContentFixture.h"
#include "MiswiredScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/AmbientSFX.h"
#include "game/core/Audio/Contracts/MusicType.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

using QuorvaneTests::Miswired;

using Quorvane::AI::ZoneBounds;
using Quorvane::AI::Combat::CombatAI;
using Quorvane::AI::Worker::WorkerAI;
using Quorvane::Characters::Character;
using Quorvane::Characters::LevelRestPoints;
using Quorvane::Characters::RestPoint;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatSquad;
using Quorvane::Combat::CombatTeam;
using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::Weapons::AttackData;
using Quorvane::WorldJobs::WorldJob;

constexpr int kFramesPerSecond = 60;
constexpr double kFightSeconds = 60.0;
// After the last red falls: the hide delay and the walk to a rest point. [Units: s]
constexpr double kSettleSeconds = 8.0;

// One hit as a fighter's hit check landed it.
struct Hit
{
    std::string attacker;
    const CombatTeam* attackerTeam;
    const CombatTeam* targetTeam;
};

class AiSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    AiSandboxTest()
    {
        t.LoadScene("AiSandbox");
        for (const char* name : {"BlueLeader", "BlueSoldier1", "BlueSoldier2", "BlueSoldier3", "BlueSoldier4"})
            blues.push_back(&On<Character>(name));
        for (const char* name : {"RedFighter1", "RedFighter2", "RedFighter3", "RedFighter4", "RedFighter5"})
            reds.push_back(&On<Character>(name));
        blueSquad = &On<CombatSquad>("BlueSquad");
        redSquad = &On<CombatSquad>("RedSquad");
        arena = &On<ZoneBounds>("ArenaBounds");
        restPoints = &On<LevelRestPoints>("RestPoints");
    }

    static int Living(const std::vector<Character*>& side)
    {
        int living = 0;
        for (const Character* fighter : side)
            living += fighter->Health().IsAlive() ? 1 : 0;
        return living;
    }

    static CombatAI& AiOf(const Character& fighter)
    {
        auto* ai = dynamic_cast<CombatAI*>(fighter.GetCharacterAI());
        EXPECT_NE(ai, nullptr) << fighter.GetGameObject().Name();
        return *ai;
    }

    std::vector<Character*> Everyone() const
    {
        std::vector<Character*> everyone = blues;
        everyone.insert(everyone.end(), reds.begin(), reds.end());
        return everyone;
    }

    bool IsFighter(const Character* character) const
    {
        const std::vector<Character*> everyone = Everyone();
        return std::find(everyone.begin(), everyone.end(), character) != everyone.end();
    }

    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            t.Step();
    }

    std::vector<Character*> blues;
    std::vector<Character*> reds;
    CombatSquad* blueSquad = nullptr;
    CombatSquad* redSquad = nullptr;
    ZoneBounds* arena = nullptr;
    LevelRestPoints* restPoints = nullptr;
};

TEST_F(AiSandboxTest, TheSquadsStartWiredAsPlaced)
{
    t.Step(); // the leaderless squads start with the scene's first frame

    // Every fighter is steered by its CombatAI, started over the scene's rest points, which the characters creator
    // hands every character it wires.
    auto* provider = static_cast<Quorvane::Characters::IRestPointProvider*>(restPoints);
    for (Character* fighter : Everyone())
    {
        SCOPED_TRACE(fighter->GetGameObject().Name());
        ASSERT_NE(fighter->Combat(), nullptr);
        CombatAI& ai = AiOf(*fighter);
        EXPECT_TRUE(ai.IsInitialized());
        EXPECT_EQ(ai.GetCharacter(), fighter);
        EXPECT_EQ(ai.CharacterMeleeCombat(), fighter->Combat());
        EXPECT_EQ(ai.RestPointProvider(), provider);
        ASSERT_EQ(ai.BoundsConstrains().size(), 1u) << "the arena is where everyone fights";
        EXPECT_EQ(ai.BoundsConstrains()[0].Get(), arena);
    }
    for (Character* blue : blues)
    {
        SCOPED_TRACE(blue->GetGameObject().Name());
        EXPECT_EQ(blue->Team()->Path(), "characters/teams/Player");
        ASSERT_TRUE(blue->Combat()->HasHandWeapon());
        EXPECT_EQ(blue->Combat()->WeaponData()->UniqueName(), "sword");
        EXPECT_TRUE(blue->Combat()->SwordHoldPoint()->IsStored(*blue->Combat()->HandWeapon())) << "starts sheathed";
    }
    for (Character* red : reds)
    {
        SCOPED_TRACE(red->GetGameObject().Name());
        EXPECT_EQ(red->Team()->Path(), "characters/teams/Enemy");
        EXPECT_FALSE(red->Combat()->HasHandWeapon());
    }

    // Blue: the placed leader, not the hero, and four soldiers at their places on his ring.
    ASSERT_EQ(blueSquad->Leader(), blues[0]->Combat());
    EXPECT_EQ(blues[0]->GetComponent<Quorvane::Characters::Player>(), nullptr);
    ASSERT_EQ(blueSquad->OnlySoldiersCount(), 4);
    for (int i = 0; i < 4; ++i)
    {
        Character* soldier = blues[static_cast<std::size_t>(i) + 1];
        SCOPED_TRACE(soldier->GetGameObject().Name());
        CombatAI* listed = blueSquad->Soldiers()[static_cast<std::size_t>(i)].Get();
        ASSERT_EQ(listed, &AiOf(*soldier));
        EXPECT_EQ(listed->Squad(), blueSquad);
        EXPECT_EQ(listed->Leader(), blues[0]->Combat());
        const engine::Vector3 offset = blueSquad->GetOffsetFromLeader(i, 4);
        EXPECT_EQ(listed->WorldOffsetFromLeader(), offset);
        EXPECT_LT(glm::distance(soldier->Position(), blues[0]->Position() + offset), 0.01f) << "in formation";
    }
    // Red: five without a leader.
    EXPECT_EQ(redSquad->Leader(), nullptr);
    ASSERT_EQ(redSquad->OnlySoldiersCount(), 5);
    for (std::size_t i = 0; i < reds.size(); ++i)
        EXPECT_EQ(redSquad->Soldiers()[i].Get(), &AiOf(*reds[i]));

    // The squads stand 8 apart, each fighter inside every enemy's detector, all of them in the arena.
    EXPECT_NEAR(glm::distance(blues[0]->Position(), reds[2]->Position()), 8.0f, 0.01f);
    for (Character* blue : blues)
        for (Character* red : reds)
        {
            const float apart = glm::distance(blue->Position(), red->Position());
            EXPECT_LT(apart, blue->Combat()->EnemiesSearcher().Detector()->Radius()) << blue->GetGameObject().Name();
            EXPECT_LT(apart, red->Combat()->EnemiesSearcher().Detector()->Radius()) << red->GetGameObject().Name();
        }
    for (Character* fighter : Everyone())
        EXPECT_TRUE(arena->WorldPositionInBounds(fighter->Position())) << fighter->GetGameObject().Name();

    // Rest points in the arena, and outside it one for no fighter and the two of the yard's workers.
    int inside = 0;
    int outside = 0;
    for (const auto& point : restPoints->RestPoints())
    {
        ASSERT_NE(point.Get(), nullptr);
        EXPECT_EQ(point->StoredCharacter(), nullptr);
        (arena->WorldPositionInBounds(point->Position()) ? inside : outside) += 1;
    }
    EXPECT_GE(inside, 2);
    // The yard's: one for everyone, one for the keepers, one for the yard's workers and one for the carrier.
    EXPECT_EQ(outside, 4);
    ExpectQuiet("the start");
}

TEST_F(AiSandboxTest, TheSquadsFindEachOtherAndBlueWins)
{
    const std::vector<Character*> everyone = Everyone();
    std::vector<Hit> hits;
    std::vector<engine::EventToken> tokens;
    for (Character* fighter : everyone)
        tokens.push_back(fighter->Combat()->GetCloseAttackPerformer()->AttackedTarget.Subscribe(
            [&hits, fighter](ICombatTarget& target, const AttackData&) {
                hits.push_back({fighter->GetGameObject().Name(), fighter->Team(), target.Team()});
            }));
    std::vector<std::string> blueDeaths;
    std::vector<std::string> redDeaths;
    int blueSquadDied = 0;
    int redSquadDied = 0;
    const auto named = [](std::vector<std::string>& deaths)
    { return [&deaths](CharacterCombat& member) { deaths.push_back(member.Character()->GetGameObject().Name()); }; };
    const engine::EventToken blueDied = blueSquad->MemberDied().Subscribe(named(blueDeaths));
    const engine::EventToken redDied = redSquad->MemberDied().Subscribe(named(redDeaths));
    const engine::EventToken blueGone =
        blueSquad->WholeSquadDied().Subscribe([&blueSquadDied](CombatSquad&) { ++blueSquadDied; });
    const engine::EventToken redGone =
        redSquad->WholeSquadDied().Subscribe([&redSquadDied](CombatSquad&) { ++redSquadDied; });

    // The outside point would be the nearest for some; nobody may claim it at any time (the workers have nearer
    // ones of their own in the yard).
    RestPoint* outsidePoint = nullptr;
    for (const auto& point : restPoints->RestPoints())
        if (point->GetGameObject().Name() == "YardRest")
            outsidePoint = point.Get();
    ASSERT_NE(outsidePoint, nullptr);
    ASSERT_FALSE(arena->WorldPositionInBounds(outsidePoint->Position()));

    int livingBlues = Living(blues);
    int livingReds = Living(reds);
    ASSERT_EQ(livingBlues, 5);
    ASSERT_EQ(livingReds, 5);
    std::vector<std::string> fallen;
    int frame = 0;
    const int frames = static_cast<int>(kFightSeconds * kFramesPerSecond);
    for (; frame < frames && livingReds > 0; ++frame)
    {
        t.Step();
        const int blueNow = Living(blues);
        const int redNow = Living(reds);
        ASSERT_LE(blueNow, livingBlues) << "frame " << frame;
        ASSERT_LE(redNow, livingReds) << "frame " << frame;
        livingBlues = blueNow;
        livingReds = redNow;
        ASSERT_EQ(outsidePoint->StoredCharacter(), nullptr) << "frame " << frame;
    }
    ASSERT_EQ(livingReds, 0) << "the fight lasts over " << kFightSeconds << " s";
    ASSERT_GE(livingBlues, 1);
    for (int settle = 0; settle < static_cast<int>(kSettleSeconds * kFramesPerSecond); ++settle)
    {
        t.Step();
        ASSERT_EQ(Living(blues), livingBlues) << "nobody is left to fell a blue";
        ASSERT_EQ(outsidePoint->StoredCharacter(), nullptr);
    }

    // One MemberDied per fallen fighter of each squad; the reds' end once, the blues' never.
    std::vector<std::string> fallenBlues;
    for (const Character* blue : blues)
        if (!blue->Health().IsAlive())
            fallenBlues.push_back(blue->GetGameObject().Name());
    std::sort(blueDeaths.begin(), blueDeaths.end());
    EXPECT_EQ(blueDeaths, fallenBlues);
    std::sort(redDeaths.begin(), redDeaths.end());
    EXPECT_EQ(redDeaths,
              (std::vector<std::string>{"RedFighter1", "RedFighter2", "RedFighter3", "RedFighter4", "RedFighter5"}));
    EXPECT_EQ(redSquadDied, 1);
    EXPECT_EQ(redSquad->TotalMembersCount(), 0);
    EXPECT_EQ(blueSquadDied, 0);
    EXPECT_EQ(blueSquad->TotalMembersCount(), livingBlues);

    // Both sides landed hits, and every hit paired enemies.
    int blueHits = 0;
    int redHits = 0;
    for (const Hit& hit : hits)
    {
        SCOPED_TRACE(hit.attacker);
        ASSERT_NE(hit.attackerTeam, nullptr);
        ASSERT_NE(hit.targetTeam, nullptr);
        EXPECT_NE(hit.attackerTeam, hit.targetTeam) << "hit a teammate";
        EXPECT_TRUE(hit.attackerTeam->IsEnemy(hit.targetTeam));
        (hit.attackerTeam->Path() == "characters/teams/Player" ? blueHits : redHits) += 1;
    }
    EXPECT_GT(blueHits, 0);
    EXPECT_GT(redHits, 0);

    // Nobody, living or fallen, is still anyone's registered attacker.
    for (Character* target : everyone)
    {
        SCOPED_TRACE(target->GetGameObject().Name());
        EXPECT_EQ(target->Attackers().AttackersCount(), 0);
        for (Character* fighter : everyone)
            EXPECT_EQ(target->Attackers().IndexOfAttacker(*fighter->Combat()), -1) << fighter->GetGameObject().Name();
    }
    // The survivors have left the chase and put their swords away.
    int holding = 0;
    for (Character* blue : blues)
    {
        if (!blue->Health().IsAlive())
            continue;
        SCOPED_TRACE(blue->GetGameObject().Name());
        CombatAI& ai = AiOf(*blue);
        CharacterCombat& combat = *blue->Combat();
        EXPECT_FALSE(ai.InChaseMode());
        EXPECT_FALSE(combat.HasEnemiesNearBy());
        EXPECT_TRUE(combat.SwordHoldPoint()->IsStored(*combat.HandWeapon()));
        EXPECT_FALSE(combat.SwordHoldPoint()->IsMoving(*combat.HandWeapon()));
        if (RestPoint* held = ai.BrainRestState().HeldRestPoint())
        {
            ++holding;
            EXPECT_EQ(held->StoredCharacter(), blue);
            EXPECT_TRUE(arena->WorldPositionInBounds(held->Position()));
        }
    }
    EXPECT_GE(holding, 1) << "a survivor rests at a point in the arena";
    // Every point a fighter holds lies in the arena.
    for (const auto& point : restPoints->RestPoints())
    {
        const Character* holder = point->StoredCharacter();
        EXPECT_TRUE(!holder || !IsFighter(holder) || arena->WorldPositionInBounds(point->Position()))
            << point->GetGameObject().Name();
    }

    for (std::size_t i = 0; i < everyone.size(); ++i)
        everyone[i]->Combat()->GetCloseAttackPerformer()->AttackedTarget.Unsubscribe(tokens[i]);
    blueSquad->MemberDied().Unsubscribe(blueDied);
    redSquad->MemberDied().Unsubscribe(redDied);
    blueSquad->WholeSquadDied().Unsubscribe(blueGone);
    redSquad->WholeSquadDied().Unsubscribe(redGone);
    ExpectQuiet("the fight");
}

TEST_F(AiSandboxTest, TheWorkersKeepToTheirBoundsWorkingAndResting)
{
    Character& first = On<Character>("YardWorker1");
    Character& second = On<Character>("YardWorker2");
    auto* firstAi = dynamic_cast<WorkerAI*>(first.GetCharacterAI());
    auto* secondAi = dynamic_cast<WorkerAI*>(second.GetCharacterAI());
    ASSERT_NE(firstAi, nullptr);
    ASSERT_NE(secondAi, nullptr);
    WorldJob& insideJob = On<WorldJob>("InsideJob");
    WorldJob& outsideJob = On<WorldJob>("OutsideJob");
    const ZoneBounds& firstBounds = On<ZoneBounds>("Worker1Bounds");
    const ZoneBounds& secondBounds = On<ZoneBounds>("Worker2Bounds");
    RestPoint* keepersPoint = nullptr;
    RestPoint* workersPoint = nullptr;
    for (const auto& point : restPoints->RestPoints())
    {
        if (point->GetGameObject().Name() == "YardRestKeepers")
            keepersPoint = point.Get();
        if (point->GetGameObject().Name() == "YardRestWorkers")
            workersPoint = point.Get();
    }
    ASSERT_NE(keepersPoint, nullptr);
    ASSERT_NE(workersPoint, nullptr);

    // As placed: each worker given his own bounds and the job registry; every working point of the inside job
    // in the first's bounds, of the outside job in neither; the nearer point only for the second's work type.
    ASSERT_EQ(firstAi->JobBounds().size(), 1u);
    EXPECT_EQ(firstAi->JobBounds()[0].Get(), &firstBounds);
    ASSERT_EQ(secondAi->JobBounds().size(), 1u);
    EXPECT_EQ(secondAi->JobBounds()[0].Get(), &secondBounds);
    ASSERT_NE(firstAi->LevelWorldJobs(), nullptr);
    EXPECT_EQ(firstAi->LevelWorldJobs(), secondAi->LevelWorldJobs());
    ASSERT_EQ(insideJob.AllJobStates().size(), 2u);
    ASSERT_EQ(outsideJob.AllJobStates().size(), 2u);
    for (const auto& state : insideJob.AllJobStates())
    {
        EXPECT_TRUE(firstBounds.WorldPositionInBounds(state->GetWorkingPosition())) << state->GetGameObject().Name();
        EXPECT_FALSE(secondBounds.WorldPositionInBounds(state->GetWorkingPosition()));
    }
    for (const auto& state : outsideJob.AllJobStates())
    {
        EXPECT_FALSE(firstBounds.WorldPositionInBounds(state->GetWorkingPosition())) << state->GetGameObject().Name();
        EXPECT_FALSE(secondBounds.WorldPositionInBounds(state->GetWorkingPosition()));
    }
    const auto squared = [](const engine::Vector3& a, const engine::Vector3& b) { return glm::dot(a - b, a - b); };
    EXPECT_LT(squared(second.Position(), keepersPoint->Position()),
              squared(second.Position(), workersPoint->Position()));
    EXPECT_FALSE(keepersPoint->IsFreeFor(first)) << "not the first's work type";
    EXPECT_TRUE(keepersPoint->IsFreeFor(second));

    // A job is worked by whoever stands in the trigger of its current zone.
    const auto zonesOf = [](WorldJob& job)
    {
        std::vector<Quorvane::Triggers::CharacterTrigger*> zones;
        for (const char* name : {"FetchZone", "WorkZone"})
        {
            engine::Transform* zone = job.GetTransform().Find(name);
            auto* found =
                zone ? zone->GetGameObject().GetComponent<Quorvane::InteractionZones::InteractionZoneWhileInside>()
                     : nullptr;
            EXPECT_NE(found, nullptr) << name;
            if (found && found->CharacterTrigger())
                zones.push_back(found->CharacterTrigger());
        }
        EXPECT_EQ(zones.size(), 2u);
        return zones;
    };
    const auto holds = [](const Quorvane::Triggers::CharacterTrigger& zone, const Character& character)
    {
        for (int i = 0; i < zone.EnteredItemsCount(); ++i)
            if (&zone.GetEnteredItem(i) == &character)
                return true;
        return false;
    };
    const auto insideZones = zonesOf(insideJob);
    const auto outsideZones = zonesOf(outsideJob);
    int insideRounds = 0;
    const engine::EventToken rounds = insideJob.Completed.Subscribe([&insideRounds](auto&) { ++insideRounds; });
    const int outsideSlots = outsideJob.AvailableIntendedWorkersSlotsCount();

    bool firstTookTheInsideJob = false;
    bool firstWorkedThere = false;
    const int frames = static_cast<int>(kFightSeconds * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame)
    {
        t.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_NE(firstAi->TargetJob(), &outsideJob);
        ASSERT_EQ(secondAi->TargetJob(), nullptr) << "no job lies in the second's bounds";
        ASSERT_EQ(outsideJob.AvailableIntendedWorkersSlotsCount(), outsideSlots);
        ASSERT_NE(keepersPoint->StoredCharacter(), &first);
        firstTookTheInsideJob = firstTookTheInsideJob || firstAi->TargetJob() == &insideJob;
        for (const auto* zone : outsideZones)
            ASSERT_EQ(zone->EnteredItemsCount(), 0);
        for (const auto* zone : insideZones)
        {
            ASSERT_FALSE(holds(*zone, second));
            firstWorkedThere = firstWorkedThere || holds(*zone, first);
        }
    }
    insideJob.Completed.Unsubscribe(rounds);

    EXPECT_TRUE(firstTookTheInsideJob);
    EXPECT_TRUE(firstWorkedThere);
    EXPECT_GE(insideRounds, 2) << "the first works the inside job round after round";
    EXPECT_EQ(outsideJob.CurrentJobState(), outsideJob.AllJobStates()[0].Get()) << "nobody worked outside";

    // The second rests at the point he may use, standing on it and playing its animation.
    EXPECT_EQ(secondAi->TargetRestPoint(), keepersPoint);
    EXPECT_EQ(keepersPoint->StoredCharacter(), &second);
    EXPECT_EQ(secondAi->ActionState(), &secondAi->IdleRestState());
    EXPECT_LT(squared(second.Position(), keepersPoint->Position()), 0.5f * 0.5f);
    ASSERT_NE(second.GetCharacterAnimator(), nullptr);
    EXPECT_TRUE(second.GetCharacterAnimator()->CurrentAnimationIs(
        Quorvane::Helpers::AnimationsCharacter::GetHash(keepersPoint->RestAnimation())))
        << keepersPoint->RestAnimation();
    ExpectQuiet("the yard");
}

// The carrier is the only one whose trips to the step's spend zone are allowed, and the only one who brings it
// anything: Wood of the pile, from his hands. The paid zone opens the workshop, and with it the second of his bounds,
// which waits for that step: only then does he take the workshop's job.
TEST_F(AiSandboxTest, TheCarrierPaysTheWorkshopAndItsOpeningOpensHisWorkshopBounds)
{
    Character& carrier = On<Character>("YardCarrier");
    auto* carrierAi = dynamic_cast<WorkerAI*>(carrier.GetCharacterAI());
    ASSERT_NE(carrierAi, nullptr);
    EXPECT_TRUE(carrierAi->AllowAutoSpendResources());
    for (const char* name : {"YardWorker1", "YardWorker2"})
        EXPECT_FALSE(dynamic_cast<WorkerAI*>(On<Character>(name).GetCharacterAI())->AllowAutoSpendResources()) << name;
    auto& opener = On<Quorvane::WorldJobs::Openers::WorldOpener>("WorkshopOpener");
    auto& zone = On<Quorvane::SpendZones::ResourceSpendZone>("WorkshopZone");
    const ZoneBounds& pileBounds = On<ZoneBounds>("CarrierBounds");
    const ZoneBounds& workshopBounds = On<ZoneBounds>("WorkshopBounds");
    WorldJob& pile = On<WorldJob>("WoodPile");
    WorldJob& workshop = On<WorldJob>("Workshop");
    ASSERT_EQ(opener.SpendZone(), &zone);
    ASSERT_EQ(zone.ResourcesToSpend().size(), 1u);
    const Quorvane::WorldResources::WorldResourceType* wood = zone.ResourcesToSpend()[0].ResourceType();
    ASSERT_NE(wood, nullptr);
    ASSERT_EQ(carrierAi->JobBounds().size(), 2u);
    EXPECT_EQ(carrierAi->JobBounds()[0].Get(), &pileBounds);
    EXPECT_EQ(carrierAi->JobBounds()[1].Get(), &workshopBounds);
    ASSERT_FALSE(workshop.AllJobStates().empty());
    const engine::Vector3 workshopPoint = workshop.AllJobStates()[0]->GetWorkingPosition();

    t.Step();
    EXPECT_FALSE(opener.IsOpened());
    EXPECT_TRUE(pileBounds.IsActive()) << "no step to wait for";
    EXPECT_FALSE(workshopBounds.IsActive());
    EXPECT_FALSE(workshopBounds.WorldPositionInBounds(workshopPoint)) << "closed until the workshop is paid";
    EXPECT_FALSE(carrierAi->PointInJobBounds(workshopPoint));
    EXPECT_FALSE(workshop.GetGameObject().ActiveInHierarchy());

    const auto* trigger = zone.InteractionZone()->GetGameObject().GetTransform().Find("Trigger");
    ASSERT_NE(trigger, nullptr);
    const auto* zoneTrigger = trigger->GetGameObject().GetComponent<Quorvane::Triggers::CharacterTrigger>();
    ASSERT_NE(zoneTrigger, nullptr);
    bool workedThePile = false;
    bool carried = false;
    bool carrierInTheZone = false;
    for (int frame = 0; frame < 30 * kFramesPerSecond && !opener.IsOpened(); ++frame)
    {
        t.Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        workedThePile = workedThePile || carrierAi->TargetJob() == &pile;
        const auto* holder = carrier.FindResourcesHolder();
        carried = carried || (holder && holder->HasResourceOfType(wood));
        for (int i = 0; i < zoneTrigger->EnteredItemsCount(); ++i)
        {
            ASSERT_EQ(&zoneTrigger->GetEnteredItem(i), &carrier) << "only the carrier pays";
            carrierInTheZone = true;
        }
        ASSERT_NE(carrierAi->TargetJob(), &workshop);
    }
    ASSERT_TRUE(opener.IsOpened()) << "paid within 30 s";
    EXPECT_TRUE(workedThePile);
    EXPECT_TRUE(carried) << "the carrier took the pile's Wood in his hands";
    EXPECT_TRUE(carrierInTheZone);
    EXPECT_TRUE(zone.ResourcesToSpend()[0].IsFilled());
    EXPECT_TRUE(workshopBounds.IsActive());
    EXPECT_TRUE(workshopBounds.WorldPositionInBounds(workshopPoint)) << "the step opened the bounds";
    EXPECT_TRUE(workshop.GetGameObject().ActiveInHierarchy()) << "the workshop stands";

    bool tookTheWorkshop = false;
    for (int more = 0; more < 15 * kFramesPerSecond && !tookTheWorkshop; ++more)
    {
        t.Step();
        tookTheWorkshop = carrierAi->TargetJob() == &workshop;
    }
    EXPECT_TRUE(tookTheWorkshop) << "his bounds open, the carrier takes the workshop's job";
    ExpectQuiet("the workshop");
}

// The arena is a fight: its start asks for the battle music, whose track plays.
TEST_F(AiSandboxTest, TheArenaPlaysTheBattleMusic)
{
    t.StepSeconds(1.0);
    auto* ambience = dynamic_cast<Quorvane::Audio::AmbientSFX*>(
        Quorvane::Core::ProjectServices::GetService<Quorvane::Audio::IAmbientSFXPlayer>());
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->CurrentMusicType(), Quorvane::Audio::MusicType::Battle);
    auto* music = ambience->GetTransform().Find("Music")->GetGameObject().GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Path(), "audio/clips/BattleMusic");
    ExpectQuiet("the music");
}

// The sandbox's start refuses a scene that lacks one of the parts it wires: the scene from content with one
// designer reference taken out, or set to what cannot serve, stops the load with an error naming the field.
class AiSandboxWiringTest : public QuorvaneTests::ContentFixture, public ::testing::WithParamInterface<Miswired>
{
protected:
    static nlohmann::json SceneWith(const Miswired& miswired)
    {
        return QuorvaneTests::SceneWithMiswired("AiSandbox.json", miswired);
    }
};

TEST_P(AiSandboxWiringTest, AMiswiredStartStopsNamingTheField)
{
    const Miswired& miswired = GetParam();
    const nlohmann::json scene = SceneWith(miswired);
    EXPECT_THROW(t.LoadSceneFromJson(scene.dump(), "AiSandbox", "scenes/AiSandbox.json"), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, miswired.message)) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AiSandboxWiringTest,
    ::testing::Values(
        Miswired{"DefaultSceneLevelBinder", "_charactersCreator", nullptr,
                 "DefaultSceneLevelBinder 'LevelServices' has no _charactersCreator"},
        Miswired{"DefaultSceneLevelBinder", "_particlesPlayer", nullptr,
                 "DefaultSceneLevelBinder 'LevelServices' has no _particlesPlayer"},
        Miswired{"CombatServicesBinder", "_gameHandWeapons", nullptr,
                 "CombatServicesBinder 'LevelServices' has no _gameHandWeapons"},
        Miswired{"DefaultSceneBootstrap", "_levelRestPoints", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _levelRestPoints"},
        Miswired{"DefaultSceneBootstrap", "_charactersCreator", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _charactersCreator"},
        Miswired{"DefaultSceneBootstrap", "_levelCharacters", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _levelCharacters"},
        Miswired{"DefaultSceneBootstrap", "_particlesPlayer", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _particlesPlayer"},
        Miswired{"CombatSceneBootstrap", "_gameHandWeapons", nullptr,
                 "CombatSceneBootstrap 'Level' has no _gameHandWeapons"},
        Miswired{"DefaultSceneBootstrap", "_levelWorldJobs", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _levelWorldJobs"},
        Miswired{"AiSandboxBootstrap", "_combatSceneBootstrap", nullptr,
                 "AiSandboxBootstrap 'Characters' has no _combatSceneBootstrap"},
        Miswired{"AiSandboxBootstrap", "_swordData", nullptr, "AiSandboxBootstrap 'Characters' has no _swordData"},
        // Bare hands have no pooled template: there is no sword to hand out.
        Miswired{"AiSandboxBootstrap", "_swordData", nlohmann::json{{"asset", "combat/weapons/BareHands"}},
                 "AiSandboxBootstrap 'Characters' has no sword in the scene's hand weapons for the weapon 'bare_hands'",
                 "_unpooled"},
        Miswired{"AiSandboxBootstrap", "_swordsmen", nlohmann::json::array({nullptr}),
                 "AiSandboxBootstrap 'Characters' has no _swordsmen[0]", "_empty"},
        Miswired{"AiSandboxBootstrap", "_openers", nlohmann::json::array({nullptr}),
                 "AiSandboxBootstrap 'Characters' has no _openers[0]", "_empty"},
        Miswired{"AiSandboxBootstrap", "_squadLeader", nullptr,
                 "AiSandboxBootstrap 'Characters' has no _squadLeader for its _ledSquad"},
        Miswired{"AiSandboxBootstrap", "_ledSquad", nullptr,
                 "AiSandboxBootstrap 'Characters' has no _ledSquad for its _squadLeader"}),
    QuorvaneTests::MiswiredName);

} // namespace
