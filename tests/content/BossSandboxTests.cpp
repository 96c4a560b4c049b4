// The boss sandbox as the game loads it from content: a red alchemist boss, two blue swordsmen with AIs beside
// him, a blue archer without AI 8 m away facing him, a catapult shooting at a red barrel aside every 4 s and a
// healer sending an orb to the most wounded blue every 3 s. Within 40 s every ability runs and the boss stands:
// the blast hurts and bumps every blue within its radius, the boss breathes fire, his flask leaves a puddle that
// hurts whoever stands in it but never him, arrows reach the boss and never hurt a blue, fireballs land at the
// barrel in their flight time and hurt it, and orbs heal the lost health up to their amount. Once the fight is
// over every projectile, zone and orb is back in its pool.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/boot/Sandbox/SandboxCatapultTimer.h"
#include "game/boot/Sandbox/SandboxOrbSender.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterBossVisual.h"
#include "game/combat/Combat/CharacterCombatAlchemist.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/DefaultCombatTarget.h"
#include "game/combat/CombatStuff/Catapult.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"

#include <algorithm>
#include <fstream>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

using Quorvane::Boot::SandboxCatapultTimer;
using Quorvane::Boot::SandboxOrbSender;
using Quorvane::Characters::Character;
using Quorvane::Combat::CharacterCombatAlchemist;
using Quorvane::Combat::DefaultCombatTarget;
using Quorvane::Combat::Health::IDamageable;
using Quorvane::Combat::Weapons::AttackData;

// A stream under which the fight shows every ability; see the fixture.
constexpr std::uint32_t kFightSeed = 8;
constexpr double kFightSeconds = 40.0;
// After the boss falls: the last flights, the puddle's work and fade. [Units: s]
constexpr double kSettleSeconds = 8.0;
// The hits tell their source by their damage, as the content sets them.
constexpr int kBlastDamage = 25;
constexpr int kFireDamage = 3;
constexpr int kArrowDamage = 12;
constexpr int kFireballDamage = 30;
constexpr int kPuddleFirstDamage = 6;
constexpr int kPuddleTickDamage = 4;
constexpr float kBlastRadius = 4.0f;
constexpr int kOrbHeal = 20;
constexpr int kRegenerationTick = 5;

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return glm::length(engine::Vector3{a.x - b.x, 0.0f, a.z - b.z});
}

struct Hit
{
    int frame;
    std::string victim;
    int damage;
    float bumpPower;
};

struct Heal
{
    std::string who;
    int gain;
    int lostBefore;
};

class BossSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    BossSandboxTest()
    {
        // The fight's course follows the random stream (search intervals, spots, sound pitches of what the camera
        // sees); a fixed seed keeps this window's run the same whatever else the scene draws first. That the fight
        // ends from any stream is the seed table's below.
        engine::Random::InitState(kFightSeed);
        t.LoadScene("BossSandbox");
        boss = &On<Character>("Boss");
        for (const char* name : {"BlueSwordsman1", "BlueSwordsman2", "Archer"})
            blues.push_back(&On<Character>(name));
        archer = blues.back();
        barrel = &On<DefaultCombatTarget>("Barrel");
        catapultTimer = &On<SandboxCatapultTimer>("Siege");
        orbSender = &On<SandboxOrbSender>("Healer");
        creator = t->Scenes()
                      .ActiveScene()
                      ->FindRoot("Combat")
                      ->GetComponentInChildren<Quorvane::Environment::Projectiles::CombatStuffCreatorPooled>();
        alchemist = dynamic_cast<CharacterCombatAlchemist*>(boss->Combat());
        catapult = &On<Quorvane::Environment::Catapults::Catapult>("Catapult");
    }

    void Watch(IDamageable& damageable, const std::string& name)
    {
        tokens.push_back(damageable.DamagedByWeapon().Subscribe(
            [this, name](IDamageable&, int damage, const AttackData& data) {
                hits.push_back({frame, name, damage, data.BumpPower()});
            }));
    }

    static float FlySpeedOf(const char* prefab)
    {
        std::ifstream file(std::string(QUORVANE_CONTENT_DIR) + "/prefabs/Combat/CombatStuff/" + prefab + ".json");
        const nlohmann::json json = nlohmann::json::parse(file);
        return json["components"][0]["fields"]["_flySpeed"].get<float>();
    }

    Character* boss = nullptr;
    Character* archer = nullptr;
    std::vector<Character*> blues;
    DefaultCombatTarget* barrel = nullptr;
    SandboxCatapultTimer* catapultTimer = nullptr;
    SandboxOrbSender* orbSender = nullptr;
    Quorvane::Environment::Projectiles::CombatStuffCreatorPooled* creator = nullptr;
    CharacterCombatAlchemist* alchemist = nullptr;
    Quorvane::Environment::Catapults::Catapult* catapult = nullptr;
    std::vector<engine::EventToken> tokens;
    std::vector<Hit> hits;
    int frame = 0;
};

TEST_F(BossSandboxTest, EveryAbilityRunsWithin40SecondsAndEverythingGoesBackToItsPool)
{
    ASSERT_NE(alchemist, nullptr);
    ASSERT_NE(creator, nullptr);
    ASSERT_TRUE(creator->IsInitialized());
    Watch(boss->Damageable(), "Boss");
    for (Character* blue : blues)
        Watch(blue->Damageable(), blue->GetGameObject().Name());
    Watch(barrel->Damageable(), "Barrel");
    std::vector<Heal> heals;
    for (Character* blue : blues)
        tokens.push_back(blue->Damageable().Healed().Subscribe(
            [&heals, blue](IDamageable&, int gain)
            {
                const int lostBefore = blue->Health().FullHealth() - (blue->Health().Health() - gain);
                heals.push_back({blue->GetGameObject().Name(), gain, lostBefore});
            }));

    bool fireBreathed = false;
    bool blastCast = false;
    bool flaskThrown = false;
    // Before each frame: where the blues stood, for the blast landing in it.
    std::map<int, std::vector<std::pair<std::string, float>>> distancesAt;
    std::vector<int> launchFrames;
    const engine::Vector3 shootOrigin = catapult->GetTransform().Find("Arm/ShootOrigin")->Position();
    const float fireballFlight =
        GroundDistance(shootOrigin, barrel->GetTransform().Position()) / FlySpeedOf("Fireball");
    float frameTime = 0.0f;
    const int frames = static_cast<int>(kFightSeconds * 60.0);
    for (frame = 0; frame < frames; ++frame)
    {
        std::vector<std::pair<std::string, float>> distances;
        for (Character* blue : blues)
            distances.emplace_back(blue->GetGameObject().Name(),
                                   GroundDistance(blue->GetTransform().Position(), boss->GetTransform().Position()));
        distancesAt[frame] = distances;
        const int launchesBefore = catapultTimer->LaunchCount();
        t.Step();
        frameTime = engine::Time::DeltaTime();
        if (catapultTimer->LaunchCount() > launchesBefore)
            launchFrames.push_back(frame);
        const auto* state = boss->Combat()->CurrentState();
        fireBreathed |= state == &alchemist->MouthFireState();
        blastCast |= state == &alchemist->ThrowEveryoneAwayState();
        flaskThrown |= state == &alchemist->ThrowFlaskState() && alchemist->ThrowFlaskState().ProjectileThrew();
    }
    EXPECT_TRUE(catapult->HasCombatStuffCreator());
    EXPECT_TRUE(boss->Health().IsAlive()) << "the boss stands";
    EXPECT_TRUE(fireBreathed);
    EXPECT_TRUE(blastCast);
    EXPECT_TRUE(flaskThrown);

    // The blast: every blue within its radius hurt and bumped, nobody well outside it, never the boss.
    std::map<int, std::vector<std::string>> blastVictims;
    for (const Hit& hit : hits)
        if (hit.damage == kBlastDamage)
        {
            EXPECT_NE(hit.victim, "Boss");
            EXPECT_GT(hit.bumpPower, 0.0f) << hit.victim;
            blastVictims[hit.frame].push_back(hit.victim);
        }
    ASSERT_FALSE(blastVictims.empty()) << "the blast hit nobody";
    for (const auto& [blastFrame, victims] : blastVictims)
        for (const auto& [name, distance] : distancesAt[blastFrame])
        {
            const bool hit = std::find(victims.begin(), victims.end(), name) != victims.end();
            if (distance < kBlastRadius - 0.3f)
            {
                EXPECT_TRUE(hit) << name << " stood " << distance << " m from the boss";
            }
            if (distance > kBlastRadius + 0.5f)
            {
                EXPECT_FALSE(hit) << name << " stood " << distance << " m from the boss";
            }
        }

    auto count = [this](const std::string& victim, std::initializer_list<int> damages)
    {
        return std::count_if(hits.begin(), hits.end(),
                             [&](const Hit& hit) {
                                 return hit.victim == victim &&
                                        std::find(damages.begin(), damages.end(), hit.damage) != damages.end();
                             });
    };
    int fireOnBlues = 0;
    for (Character* blue : blues)
    {
        const std::string name = blue->GetGameObject().Name();
        fireOnBlues += static_cast<int>(count(name, {kFireDamage}));
        EXPECT_EQ(count(name, {kArrowDamage}), 0) << "an arrow hurt " << name;
        EXPECT_EQ(count(name, {kFireballDamage}), 0) << "a fireball hurt " << name;
    }
    EXPECT_GT(fireOnBlues, 0) << "the fire reached no blue";
    // The flask is thrown at the one enemy in its band: the archer, who stands where he was placed.
    EXPECT_GT(count("Archer", {kPuddleFirstDamage, kPuddleTickDamage}), 0) << "the puddle hurt nobody standing in it";
    EXPECT_EQ(count("Boss", {kPuddleFirstDamage, kPuddleTickDamage}), 0) << "the puddle hurt its boss";
    EXPECT_GT(count("Boss", {kArrowDamage}), 0) << "no arrow reached the boss";

    // Fireballs: each hit on the barrel within a flight after a launch.
    ASSERT_FALSE(launchFrames.empty());
    int fireballHits = 0;
    for (const Hit& hit : hits)
    {
        if (hit.victim != "Barrel")
            continue;
        EXPECT_EQ(hit.damage, kFireballDamage);
        ++fireballHits;
        int lastLaunch = -1;
        for (int launch : launchFrames)
            if (launch <= hit.frame)
                lastLaunch = launch;
        ASSERT_GE(lastLaunch, 0);
        EXPECT_LE((hit.frame - lastLaunch) * frameTime, fireballFlight + 2.0f * frameTime)
            << "a fireball landed late at frame " << hit.frame;
    }
    EXPECT_GE(fireballHits, static_cast<int>(launchFrames.size()) - 1);
    EXPECT_TRUE(barrel->Health().IsAlive());

    // Orbs: the lost health, at most their amount.
    EXPECT_GT(orbSender->SentCount(), 0);
    ASSERT_FALSE(heals.empty()) << "no orb healed";
    // The fighters also regenerate a few points a tick out of harm; an orb's heal is the bigger one.
    int orbHeals = 0;
    for (const Heal& heal : heals)
    {
        const bool orb = heal.gain == std::min(heal.lostBefore, kOrbHeal);
        const bool regeneration = heal.gain == std::min(heal.lostBefore, kRegenerationTick);
        EXPECT_TRUE(orb || regeneration) << heal.who << " healed " << heal.gain << " of " << heal.lostBefore;
        orbHeals += orb && heal.gain > kRegenerationTick ? 1 : 0;
    }
    EXPECT_GT(orbHeals, 0) << "no orb healed more than a regeneration tick";

    // The fight ends: the timers stop and the boss falls; the last flights and the puddles end.
    catapultTimer->SetEnabled(false);
    orbSender->SetEnabled(false);
    boss->Damageable().ApplyDamage(1000000, boss->GetTransform().Position(), AttackData(1000000, 0, 0, false, 0));
    t.StepSeconds(kSettleSeconds);
    std::vector<Quorvane::Environment::Projectiles::Projectile*> projectiles;
    creator->GetGameObject().GetComponentsInChildren(projectiles, true);
    EXPECT_FALSE(projectiles.empty());
    for (const auto* projectile : projectiles)
        EXPECT_FALSE(projectile->GetGameObject().ActiveSelf()) << projectile->GetGameObject().Name();
    std::vector<Quorvane::Environment::Projectiles::DamageZone*> zones;
    creator->GetGameObject().GetComponentsInChildren(zones, true);
    EXPECT_FALSE(zones.empty());
    for (const auto* zone : zones)
        EXPECT_FALSE(zone->GetGameObject().ActiveSelf()) << zone->GetGameObject().Name();
    std::vector<Quorvane::Environment::IndicationZones::IndicationZone*> markers;
    creator->GetGameObject().GetComponentsInChildren(markers, true);
    for (const auto* marker : markers)
        EXPECT_FALSE(marker->GetGameObject().ActiveSelf()) << marker->GetGameObject().Name();
    EXPECT_EQ(orbSender->FreeOrbsCount(), orbSender->MadeOrbsCount());
}

// The fight runs to its end whatever the random stream: the swordsmen keep at the boss (they never stand short of
// a spot forever, drop him when he steps out of the fight bounds and take him again once he is back, and a scared
// fighter's spot stays inside the bounds), so within the time every ability comes round, the first blast at its
// cooldown from the boss's start, and the boss falls.
class BossSandboxSeedTest : public QuorvaneTests::ContentFixture, public ::testing::WithParamInterface<std::uint32_t>
{
};

// The slowest of these falls after about 155 s. [Units: s]
constexpr double kFightEndSeconds = 240.0;
// The blast's cooldown as the boss's content sets it, its designed value. [Units: s]
constexpr float kDelayBetweenThrowAway = 20.0f;

TEST_P(BossSandboxSeedTest, TheBossFallsWithEveryAbilityCastAndTheFirstBlastAtItsCooldown)
{
    engine::Random::InitState(GetParam());
    t.LoadScene("BossSandbox");
    Character& boss = On<Character>("Boss");
    auto* alchemist = dynamic_cast<CharacterCombatAlchemist*>(boss.Combat());
    ASSERT_NE(alchemist, nullptr);
    EXPECT_FLOAT_EQ(alchemist->ThrowAwayTimeLeft(), kDelayBetweenThrowAway);
    int fires = 0;
    int blasts = 0;
    int flasks = 0;
    double firstBlast = -1.0;
    const void* last = nullptr;
    const int frames = static_cast<int>(kFightEndSeconds * 60.0);
    int frame = 0;
    for (; frame < frames && boss.Health().IsAlive(); ++frame)
    {
        t.Step();
        const void* state = boss.Combat()->CurrentState();
        if (state == last)
            continue;
        last = state;
        fires += state == &alchemist->MouthFireState() ? 1 : 0;
        flasks += state == &alchemist->ThrowFlaskState() ? 1 : 0;
        if (state == &alchemist->ThrowEveryoneAwayState())
        {
            if (blasts++ == 0)
                firstBlast = (frame + 1) / 60.0;
        }
    }
    EXPECT_FALSE(boss.Health().IsAlive())
        << "the boss stands after " << kFightEndSeconds << " s at " << boss.Health().Health() << " health";
    EXPECT_GT(fires, 0);
    EXPECT_GT(blasts, 0);
    EXPECT_GT(flasks, 0);
    EXPECT_GE(firstBlast, static_cast<double>(kDelayBetweenThrowAway) - 1.0 / 60.0);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(TwentySeeds, BossSandboxSeedTest, ::testing::Range<std::uint32_t>(1, 21));

// The boss's look, on the base boss and on the raid's: every renderer of his body flashes the hit material and
// comes back to his own, he has no hit sound of his own (the common one plays) and a death sound of his own.
using Quorvane::Characters::Visual::CharacterBossVisual;

std::vector<engine::MeshRenderer*> BodyRenderers(const CharacterBossVisual& visual)
{
    std::vector<engine::MeshRenderer*> renderers;
    visual.GetGameObject().GetComponentsInChildren(renderers, true);
    return renderers;
}

bool Listed(const CharacterBossVisual& visual, const engine::Renderer* renderer)
{
    for (const auto& listed : visual.Renderers())
        if (listed.Get() == renderer)
            return true;
    return false;
}

class BossLookTest : public QuorvaneTests::ContentFixture, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(BossLookTest, EveryRendererFlashesAndTheBossHasADeathSoundButNoHitSoundOfHisOwn)
{
    t.LoadScene("BossSandbox");
    engine::Ref<engine::GameObject> instance(
        &engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab(GetParam())));
    auto* visual = instance->GetComponentInChildren<CharacterBossVisual>();
    ASSERT_NE(visual, nullptr) << GetParam() << " has no boss look";
    const std::vector<engine::MeshRenderer*> renderers = BodyRenderers(*visual);
    ASSERT_EQ(renderers.size(), 6u);
    ASSERT_EQ(visual->Renderers().size(), renderers.size());
    const engine::Material* own = renderers.front()->SharedMaterial();
    ASSERT_NE(own, nullptr);
    for (const engine::MeshRenderer* renderer : renderers)
    {
        EXPECT_TRUE(Listed(*visual, renderer)) << renderer->GetGameObject().Name() << " would not flash";
        EXPECT_EQ(renderer->SharedMaterial(), own) << renderer->GetGameObject().Name() << " starts in another look";
    }
    visual->SetIsHitMaterial(true);
    for (const engine::MeshRenderer* renderer : renderers)
        EXPECT_NE(renderer->SharedMaterial(), own) << renderer->GetGameObject().Name();
    const engine::Material* hit = renderers.front()->SharedMaterial();
    for (const engine::MeshRenderer* renderer : renderers)
        EXPECT_EQ(renderer->SharedMaterial(), hit) << renderer->GetGameObject().Name();
    visual->SetIsHitMaterial(false);
    for (const engine::MeshRenderer* renderer : renderers)
        EXPECT_EQ(renderer->SharedMaterial(), own) << renderer->GetGameObject().Name();
    EXPECT_EQ(visual->RandomCustomHitSoundOrNull(), nullptr);
    ASSERT_NE(visual->RandomCustomDeathSoundOrNull(), nullptr);
    EXPECT_EQ(
        visual->RandomCustomDeathSoundOrNull(),
        engine::AssetDatabase::Current().Load<Quorvane::Core::Sounds::SoundData>("combat/sounds/BossDeath").Get());
    engine::Object::Destroy(*instance);
    t.Step();
}

INSTANTIATE_TEST_SUITE_P(BothBosses, BossLookTest, ::testing::Values("Combat/Boss", "Combat/RaidBoss"));

TEST_F(BossSandboxTest, AHitFlashesTheWholeBossForItsGlowTime)
{
    auto* visual = dynamic_cast<CharacterBossVisual*>(boss->Visual());
    ASSERT_NE(visual, nullptr);
    // His body's: what he holds in his hand (the flask) keeps its own look.
    ASSERT_EQ(visual->Renderers().size(), 6u);
    std::vector<const engine::Renderer*> renderers;
    for (const auto& renderer : visual->Renderers())
        renderers.push_back(renderer.Get());
    const engine::Material* own = renderers.front()->SharedMaterial();
    boss->Damageable().ApplyDamage(10, boss->GetTransform().Position(), AttackData(10, 0, 0, false, 0));
    t.Step();
    for (const engine::Renderer* renderer : renderers)
        EXPECT_NE(renderer->SharedMaterial(), own) << renderer->GetGameObject().Name();
    t.StepSeconds(0.25);
    for (const engine::Renderer* renderer : renderers)
        EXPECT_EQ(renderer->SharedMaterial(), own) << renderer->GetGameObject().Name();
}

} // namespace
