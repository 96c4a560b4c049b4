/*
 * Checks how the characters around the hero slow him down. BuildCrowd gives him a trigger and sets
 * six others out of reach; the tests then call the trigger's enter and exit handlers themselves,
 * so physics has no say in who is counted. Each counted character lowers the target by 0.125, down
 * to 0.5, and the hero's speed factor eases toward it as the engine steps. Teams decide who counts
 * once teammates are ignored.
 */
#include "HeroFixture.h"
#include "engine/physics/SphereCollider.h"
#include "game/characters/Movement/SlowCharacterInCrowd.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Triggers/CharacterTrigger.h"

#include <vector>

namespace Quorvane::Characters::Tests
{

// The hero with his crowd trigger and six other characters far away; the test says who enters.
class SlowCharacterInCrowdTest : public HeroFixture
{
protected:
    void BuildCrowd()
    {
        Build(
            [this](engine::Scene& scene)
            {
                engine::GameObject& crowd = scene.CreateGameObject("Crowd");
                crowd.GetTransform().SetParent(&player->GetTransform(), false);
                auto& sphere = crowd.AddComponent<engine::SphereCollider>();
                // Kept tiny, with the others placed 100 units or more away, so that no overlap in
                // the scene adds an entry of its own.
                sphere.SetRadius(0.1f);
                sphere.SetIsTrigger(true);
                trigger = &crowd.AddComponent<Triggers::CharacterTrigger>();
                SetField(*player, "_closestCharactersTrigger", engine::Ref<Triggers::CharacterTrigger>(*trigger));
                for (int i = 0; i < 6; ++i)
                {
                    engine::GameObject& other = scene.CreateGameObject("Other" + std::to_string(i));
                    other.GetTransform().SetPosition(engine::Vector3{100.0f + 10.0f * i, 0.0f, 100.0f});
                    other.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
                    others.push_back(&other.AddComponent<Character>());
                }
            });
    }

    void Enter(Character& character)
    {
        // Hands over the collider as the physics callback would. It is dereferenced unchecked, so
        // the character needs one; BuildCrowd adds it.
        trigger->OnTriggerEnter(*character.GetGameObject().GetComponent<engine::Collider>());
    }
    void Exit(Character& character)
    {
        trigger->OnTriggerExit(*character.GetGameObject().GetComponent<engine::Collider>());
    }
    float Total() { return movement->MovementSpeedMultiplier().TotalMultiplier(); }

    Triggers::CharacterTrigger* trigger = nullptr;
    std::vector<Character*> others;
};

TEST_F(SlowCharacterInCrowdTest, TheFactorEasesAtTwoPerSecondTowardTheCrowdTarget)
{
    BuildCrowd();
    SlowCharacterInCrowd& crowd = player->SlowCharacterInCrowd();
    Enter(*others[0]);
    Enter(*others[1]);
    // Two characters: 1 - 2 x 0.125 = 0.75. The target changes at once, the factor only with the
    // steps below.
    EXPECT_FLOAT_EQ(crowd.TargetMultiplier(), 0.75f);
    engine.Step(6);
    EXPECT_NEAR(Total(), 0.8f, 1e-4f) << "0.1 s at 2 per second";
    // Only 0.05 is left to go, so the factor has to stop at the target and not overshoot it.
    engine.Step(30);
    EXPECT_FLOAT_EQ(Total(), 0.75f);
    for (int i = 2; i < 6; ++i)
        Enter(*others[i]);
    // Six characters would give 1 - 6 x 0.125 = 0.25, which is below the minimum and is held at
    // 0.5.
    EXPECT_FLOAT_EQ(crowd.TargetMultiplier(), 0.5f) << "4 or more: the minimum";
    engine.Step(60);
    EXPECT_FLOAT_EQ(Total(), 0.5f);
    for (int i = 0; i < 6; ++i)
        Exit(*others[i]);
    engine.Step(60);
    EXPECT_FLOAT_EQ(Total(), 1.0f);
    EXPECT_EQ(crowd.EnteredCharactersCount(), 0);
}

TEST_F(SlowCharacterInCrowdTest, WithTeammatesIgnoredOnlyEnemiesOfTheHerosTeamCount)
{
    BuildCrowd();
    auto heroes = std::make_unique<Combat::CombatTeam>();
    auto enemies = std::make_unique<Combat::CombatTeam>();
    // Only the heroes' team names the other as its enemy; whether someone counts is judged from
    // the hero's side.
    heroes->SetEnemyTeams({engine::Ref<Combat::CombatTeam>(enemies.get())});
    player->SetTeam(heroes.get());
    others[0]->SetTeam(heroes.get());
    others[1]->SetTeam(heroes.get());
    others[2]->SetTeam(enemies.get());
    for (int i = 0; i < 3; ++i)
        Enter(*others[i]);
    SlowCharacterInCrowd& crowd = player->SlowCharacterInCrowd();
    EXPECT_EQ(crowd.EnteredCharactersCount(), 3);
    // Changing the switch recounts those already inside, without anyone entering or leaving.
    crowd.SetIgnoreTeammates(true);
    EXPECT_EQ(crowd.EnteredCharactersCount(), 1) << "the two allies inside are recounted out";
    EXPECT_FLOAT_EQ(crowd.TargetMultiplier(), 0.875f);
    // He is inside from now on although he does not count, which matters for the last check.
    Enter(*others[3]);
    EXPECT_EQ(crowd.EnteredCharactersCount(), 1) << "no team is no enemy";
    others[4]->SetTeam(enemies.get());
    Enter(*others[4]);
    EXPECT_EQ(crowd.EnteredCharactersCount(), 2);
    Exit(*others[0]);
    EXPECT_EQ(crowd.EnteredCharactersCount(), 2) << "an ally leaving changes nothing";
    crowd.SetIgnoreTeammates(false);
    // Characters 1 to 4 are still inside, since 0 has left. The count of 4 shows that ignored
    // characters are remembered, not dropped.
    EXPECT_EQ(crowd.EnteredCharactersCount(), 4);
}

TEST_F(SlowCharacterInCrowdTest, TheHeroInsideHisOwnTriggerIsNoCrowd)
{
    BuildCrowd();
    // The controller is the hero's own collider, so he must not slow himself down.
    trigger->OnTriggerEnter(*controller);
    EXPECT_EQ(player->SlowCharacterInCrowd().EnteredCharactersCount(), 0);
}

} // namespace Quorvane::Characters::Tests
