// Characters made at run time: the creation overrides, the opener that creates its character once, and the
// scene's registry with the shared tint block on every character.

#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/characters/Characters/CharacterOpener.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/CharactersRegistration.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/WorldResources/CharacterResourceHolder.h"
#include "tests/game/characters/Characters/RecordingParts.h"
#include "tests/game/combat/support/CombatParts.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

namespace
{
// A look that is not a worker's: it takes no worker meshes.
class PlainVisual final : public CharacterVisual
{
public:
    // This look keeps no colour, so the number of blocks received is the one sign that a tint
    // reached it.
    int blocksPushed = 0;
    void SetIsHitMaterial(bool) override {}
    void SetPropertyBlockToRenderer(const engine::MaterialPropertyBlock&) override { ++blocksPushed; }

protected:
    void OnInitialized() override {}
};

// A weather driven by the tests. Its other colours are white and its setters do nothing, so the
// sun colour, which is not white, can be told apart wherever it turns up as a tint.
class Weather final : public engine::Component, public Level::Weather::ILevelWeather
{
public:
    engine::Color sun{1.0f, 0.8f, 0.6f, 1.0f};
    // Writing to sun tells nobody; a test has to raise this event to announce a new colour.
    engine::Event<const engine::Color&> changed;
    engine::Event<Level::Weather::ILevelWeather&> updated;
    engine::Color SunColor() const override { return sun; }
    engine::Color ShallowWaterColor() const override { return engine::Color::White(); }
    engine::Color DeepWaterColor() const override { return engine::Color::White(); }
    engine::Color FoamColor() const override { return engine::Color::White(); }
    Level::Weather::WeatherWindData TreesWindData() const override { return {}; }
    Level::Weather::WeatherWindData GrassWindData() const override { return {}; }
    engine::Event<const engine::Color&>& SunColorChanged() override { return changed; }
    engine::Event<Level::Weather::ILevelWeather&>& WeatherDataUpdated() override { return updated; }
    void SetWeatherImmediate(Level::Weather::WeatherData&) override {}
    void SetWeatherSmooth(Level::Weather::WeatherData&, float) override {}
};

// The three templates differ in look, AI and combat, and so in which overrides they are able to
// take.
enum class Kind
{
    Worker,
    BenchWorker,
    Fighter, // a plain look and combat, no AI
};

// The names serve both as object names and as test names, so they must stay within letters, digits
// and underscores, which is what GoogleTest accepts.
const char* KindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Worker: return "Worker";
    case Kind::BenchWorker: return "BenchWorker";
    case Kind::Fighter: return "Fighter";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind lacks a case.
    return "?";
}
} // namespace

class CreationTest : public ::testing::Test
{
protected:
    CreationTest()
    {
        // The engine, character and economy types are registered in bulk. The recording parts, the
        // plain look and two combat types follow one by one, all before the scene is loaded.
        engine::RegisterEngineTypes(engine->Components());
        CharactersRegistration::RegisterComponents(engine->Components());
        Economy::EconomyRegistration::RegisterComponents(engine->Components());
        engine::ComponentRegistry& registry = engine->Components();
        registry.Register<RecordingMovement>("RecordingMovement");
        registry.Register<RecordingAnimator>("RecordingAnimator");
        registry.Register<RecordingVisual>("RecordingVisual");
        registry.Register<PlainVisual>("PlainVisual");
        registry.Register<Combat::Weapons::WeaponInstrument>("WeaponInstrument");
        registry.Register<Combat::CombatTargetTrigger>("CombatTargetTrigger");
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        creator = &Scene().CreateGameObject("Creator").AddComponent<DefaultCharactersCreator>();
        // Subscribed before anything is created, so the list holds every created character in
        // order. It keeps pointers, which lets a test compare identity.
        creator->CreatedNewCharacter().Subscribe([this](Character& created) { createdEvents.push_back(&created); });
        // All templates share these three assets. Since each override is a new asset, comparing
        // addresses is enough to tell a kept value from a replaced one.
        templateTeam = Asset<Combat::CombatTeam>();
        templateMultipliers = Asset<CharacterMultipliersStaticData>();
        templateWork = Asset<WorkType>();
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Creates an asset owned by the fixture and returns it under its own type. The vector stores
    // pointers to the base class, so its growth never moves an asset and the returned pointer
    // stays good; the cast back is valid because the object was just made as a T.
    template <class T> T* Asset() { return static_cast<T*>(assets.emplace_back(std::make_unique<T>()).get()); }

    engine::GameObject& Part(engine::GameObject& root, const char* name)
    {
        engine::GameObject& part = Scene().CreateGameObject(name);
        part.GetTransform().SetParent(&root.GetTransform(), false);
        return part;
    }

    // A template of the kind, with its own team, factors and work type.
    Character& MakeTemplate(Kind kind)
    {
        // Each call builds a new hierarchy. Parts are linked through the character's private
        // fields, as a designer would have filled them in.
        engine::GameObject& root = Scene().CreateGameObject(KindName(kind));
        auto& character = root.AddComponent<Character>();
        SetField(character, "_movement",
                 engine::Ref<CharacterMovementBase>(Part(root, "Body").AddComponent<RecordingMovement>()));
        SetField(character, "_characterAnimator",
                 engine::Ref<CharacterAnimator>(Part(root, "Animator").AddComponent<RecordingAnimator>()));
        // The holder is left at its default size of 3 items, which the override tests measure
        // against.
        SetField(character, "_resourcesHolder",
                 engine::Ref<WorldResources::WorldResourcesHolder>(
                     Part(root, "Hands").AddComponent<WorldResources::CharacterResourceHolder>()));
        // A fighter gets combat and no AI, the others an AI and no combat. Code that reads either
        // from a created character must expect null.
        if (kind == Kind::Fighter)
        {
            SetField(character, "_characterVisual",
                     engine::Ref<CharacterVisual>(Part(root, "Visual").AddComponent<PlainVisual>()));
            auto& combat = Part(root, "Combat").AddComponent<Combat::CharacterCombat>();
            combatParts.GiveTo(combat, Scene(), combat.GetTransform());
            SetField(character, "_combat", engine::Ref<Combat::CharacterCombat>(combat));
        }
        else
        {
            SetField(character, "_characterVisual",
                     engine::Ref<CharacterVisual>(Part(root, "Visual").AddComponent<RecordingVisual>()));
            engine::GameObject& aiObject = Part(root, "AI");
            // Both branches of the conditional need a common type, and the two AI classes are
            // unrelated to each other. Casting the first to the base reference lets the second
            // convert to it.
            CharacterAI& ai = kind == Kind::Worker
                                  ? static_cast<CharacterAI&>(aiObject.AddComponent<AI::Worker::WorkerAI>())
                                  : aiObject.AddComponent<AI::CraftBenchWorker::CraftBenchWorkerAI>();
            SetField(character, "_characterAI", engine::Ref<CharacterAI>(ai));
        }
        SetField(character, "_team", engine::Ref<Combat::CombatTeam>(templateTeam));
        SetField(character, "_multipliersData", engine::Ref<CharacterMultipliersStaticData>(templateMultipliers));
        // One permitted work type, so a test can see whether an override replaces the list or
        // merely adds to it.
        SetField(character, "_canDoThisJobs", std::vector<engine::Ref<WorkType>>{engine::Ref<WorkType>(templateWork)});
        return character;
    }

    // Builds a fresh template for each character. The position is away from the origin so that a
    // lost position shows, there is no parent, and a null data pointer means no overrides at all.
    Character& Create(Kind kind, const CharacterOverrideCreationData* data)
    {
        return creator->CreateCharacter(MakeTemplate(kind), engine::Vector3{1.0f, 0.0f, 2.0f}, engine::Quat::Identity,
                                        nullptr, data);
    }

    // Every override set.
    CharacterOverrideCreationData FullData()
    {
        // Each call makes new assets and scene objects, so nothing in the result can equal a
        // template's value by chance. The scene must be loaded first.
        CharacterOverrideCreationData data;
        data.MovementData.Reset(Asset<MovementData>());
        data.MultipliersData.Reset(Asset<CharacterMultipliersStaticData>());
        data.VisualData.Reset(Asset<CharacterData>());
        data.Team.Reset(Asset<Combat::CombatTeam>());
        data.AvailableWorkType = {engine::Ref<WorkType>(Asset<WorkType>())};
        data.JobBounds = {
            engine::Ref<AI::ZoneBounds>(Scene().CreateGameObject("Bounds").AddComponent<AI::ZoneBounds>())};
        data.CraftBenchData.Reset(Asset<WorldJobs::CraftBenches::CraftBenchData>());
        auto& sword = Scene().CreateGameObject("Sword").AddComponent<Combat::Weapons::WeaponInstrument>();
        // The sword borrows the bare-hands data. The tests compare which instrument is held, not
        // what it does.
        SetField(sword, "_weaponData", engine::Ref<Combat::Weapons::WeaponStaticData>(*combatParts.bareHands));
        data.Weapon.Reset(&sword);
        // Neither 120 nor the 7 items below equals a default (100 and 3), so an override that is
        // dropped fails the comparison.
        data.StartHealthAmount = 120;
        data.OverrideMaxItemsInHand = true;
        data.MaxItemsInHand = 7;
        return data;
    }

    // Null for a fighter, so a caller that does not know the kind has to check the result.
    static CharacterAI* AI(const Character& character) { return character.GetCharacterAI(); }

    QuorvaneTests::CombatParts combatParts;
    engine::testing::TestEngine engine;
    std::vector<std::unique_ptr<engine::Asset>> assets;
    DefaultCharactersCreator* creator = nullptr;
    std::vector<Character*> createdEvents;
    Combat::CombatTeam* templateTeam = nullptr;
    CharacterMultipliersStaticData* templateMultipliers = nullptr;
    WorkType* templateWork = nullptr;
};

TEST_F(CreationTest, EverySetOverrideTakesEffectOnAWorker)
{
    const CharacterOverrideCreationData data = FullData();
    Character& worker = Create(Kind::Worker, &data);
    // One event for one creation, carrying the same object that the call returned.
    ASSERT_EQ(createdEvents, std::vector<Character*>{&worker});
    EXPECT_TRUE(worker.IsInitialized()) << "raised after the character is initialised";
    EXPECT_EQ(worker.Movement()->CurrentMovementData(), data.MovementData.Get());
    EXPECT_EQ(worker.MultipliersData(), data.MultipliersData.Get());
    EXPECT_EQ(worker.Team(), data.Team.Get());
    EXPECT_TRUE(worker.CanDoThisJob(data.AvailableWorkType[0].Get()));
    EXPECT_FALSE(worker.CanDoThisJob(templateWork)) << "the work types are replaced";
    EXPECT_EQ(worker.Health().FullHealth(), 120);
    EXPECT_EQ(worker.Health().Health(), 120) << "Initialize fills the health to the new start value";
    // The static casts here rest on the kind passed to Create; another kind would have a different
    // AI or look behind the base pointer.
    EXPECT_EQ(static_cast<AI::Worker::WorkerAI*>(AI(worker))->JobBounds().size(), 1u);
    EXPECT_EQ(static_cast<RecordingVisual*>(worker.Visual())->meshData, data.VisualData.Get());
    EXPECT_EQ(worker.FindResourcesHolder()->MaxResourcesCount(), 7);
    EXPECT_EQ(worker.Position(), (engine::Vector3{1.0f, 0.0f, 2.0f}));
}

TEST_F(CreationTest, UnsetFieldsKeepTheTemplatesValues)
{
    const CharacterOverrideCreationData empty;
    // Data without any field set and no data at all must give the same character. The cast gives
    // the null pointer a type, since both entries of the list need the same one.
    for (const CharacterOverrideCreationData* data :
         {&empty, static_cast<const CharacterOverrideCreationData*>(nullptr)})
    {
        SCOPED_TRACE(data ? "empty data" : "no data");
        Character& worker = Create(Kind::Worker, data);
        EXPECT_EQ(worker.Movement()->CurrentMovementData(), nullptr);
        EXPECT_EQ(worker.MultipliersData(), templateMultipliers);
        EXPECT_EQ(worker.Team(), templateTeam);
        EXPECT_TRUE(worker.CanDoThisJob(templateWork));
        EXPECT_EQ(worker.Health().FullHealth(), 100) << "a start health of 0 keeps the template's";
        EXPECT_EQ(worker.Health().Health(), 100);
        EXPECT_TRUE(static_cast<AI::Worker::WorkerAI*>(AI(worker))->JobBounds().empty());
        // The recording look notes the mesh data it is given; null shows that nothing was passed
        // on to it.
        EXPECT_EQ(static_cast<RecordingVisual*>(worker.Visual())->meshData, nullptr);
        // The holder's own default count, kept because the data does not ask for another.
        EXPECT_EQ(worker.FindResourcesHolder()->MaxResourcesCount(), 3);
        EXPECT_EQ(createdEvents.back(), &worker);
    }
    EXPECT_EQ(createdEvents.size(), 2u);
}

// Each flag stands for an override that only some kinds can use. False is checked as strictly as
// true, so an override that lands on the wrong kind fails as well.
struct OtherKindCase
{
    Kind kind;
    bool takesJobBounds;
    bool takesBenchData;
    bool takesWorkerMeshes;
    bool takesWeapon;
};

class OverridesForAnotherKindTest : public CreationTest, public ::testing::WithParamInterface<OtherKindCase>
{
};

TEST_P(OverridesForAnotherKindTest, AreIgnored)
{
    const OtherKindCase& kindCase = GetParam();
    const CharacterOverrideCreationData data = FullData();
    Character& created = Create(kindCase.kind, &data);
    // A cast to the wrong AI class, or of a fighter's missing AI, gives null. The checks below
    // then read as not taken instead of failing on a null pointer.
    auto* worker = dynamic_cast<AI::Worker::WorkerAI*>(AI(created));
    auto* benchWorker = dynamic_cast<AI::CraftBenchWorker::CraftBenchWorkerAI*>(AI(created));
    EXPECT_EQ(worker && !worker->JobBounds().empty(), kindCase.takesJobBounds);
    EXPECT_EQ(benchWorker && benchWorker->CraftBenchData() == data.CraftBenchData.Get(), kindCase.takesBenchData);
    // Null for the fighter, whose plain look has no place for worker meshes.
    auto* workerVisual = dynamic_cast<RecordingVisual*>(created.Visual());
    EXPECT_EQ(workerVisual && workerVisual->meshData == data.VisualData.Get(), kindCase.takesWorkerMeshes);
    Combat::CharacterCombat* combat = created.Combat();
    // A worker has no combat, so this is false for him even though the data carries a sword.
    EXPECT_EQ(combat && combat->HandWeapon() == data.Weapon.Get(), kindCase.takesWeapon);
    EXPECT_EQ(created.Team(), data.Team.Get()) << "every kind takes the shared overrides";
    EXPECT_EQ(created.Health().Health(), 120);
}

// Both worker kinds take the meshes, but job bounds go to the worker alone and bench data to the
// bench worker alone. The weapon is left to the fighter.
INSTANTIATE_TEST_SUITE_P(Table, OverridesForAnotherKindTest,
                         ::testing::Values(OtherKindCase{Kind::Worker, true, false, true, false},
                                           OtherKindCase{Kind::BenchWorker, false, true, true, false},
                                           OtherKindCase{Kind::Fighter, false, false, false, true}),
                         [](const auto& info) { return std::string(KindName(info.param.kind)); });

// The opener's template and spawn point, with two variants of their own movement and factors.
class CharacterOpenerTest : public CreationTest
{
protected:
    CharacterOpenerTest()
    {
        // The creator gets empty services; it has to be constructed before the opener uses it.
        creator->Construct({}, {}, {}, {});
        engine::GameObject& openerObject = Scene().CreateGameObject("WorkerOpener");
        opener = &openerObject.AddComponent<CharacterOpener>();
        spawnPoint = &Scene().CreateGameObject("SpawnPoint");
        // Away from the origin and from the template, so the created character's position can only
        // come from this point.
        spawnPoint->GetTransform().SetPosition(engine::Vector3{4.0f, 0.0f, -3.0f});
        team = Asset<Combat::CombatTeam>();
        // Each variant has its own movement data and factors, so after a swap the addresses show
        // which variant is in force.
        for (int i = 0; i < 2; ++i)
        {
            CharacterData& variant = *Asset<CharacterData>();
            SetField(variant, "_movementData", engine::Ref<MovementData>(Asset<MovementData>()));
            SetField(variant, "_multipliersData",
                     engine::Ref<CharacterMultipliersStaticData>(Asset<CharacterMultipliersStaticData>()));
            variants.emplace_back(&variant);
        }
        SetField(*opener, "_characterTemplate", engine::Ref<Character>(MakeTemplate(Kind::Worker)));
        SetField(*opener, "_spawnPoint", engine::Ref<engine::Transform>(spawnPoint->GetTransform()));
        SetField(*opener, "_characterVariants", variants);
        SetField(*opener, "_team", engine::Ref<Combat::CombatTeam>(team));
        SetField(*opener, "_isPorter", true);
        // Five differs from the holder's default of 3, so the opener's count is visible on the
        // created character.
        SetField(*opener, "_maxItemsInHand", 5);
        SetField(*opener, "_changeAnimatorCullType", true);
        // The opener is constructed once its fields are filled; the character itself is not
        // created before the first activation.
        opener->Construct(engine::Ref<ICharactersCreator>(*creator));
    }

    CharacterOpener* opener = nullptr;
    engine::GameObject* spawnPoint = nullptr;
    Combat::CombatTeam* team = nullptr;
    std::vector<engine::Ref<CharacterData>> variants;
};

TEST_F(CharacterOpenerTest, CreatesItsCharacterOnceAndSwapsTheVariantsOnIt)
{
    EXPECT_EQ(opener->SubVisualsCount(), 2);
    // The opener reports the place of its spawn point, although it sits on an object of its own.
    EXPECT_EQ(opener->Position(), (engine::Vector3{4.0f, 0.0f, -3.0f}));
    EXPECT_EQ(opener->Character(), nullptr);
    // The first activation creates the character and applies the variant to it in one call.
    opener->ActivateVariant(0);
    Character* created = opener->Character();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(createdEvents, std::vector<Character*>{created});
    // The character becomes a child of the spawn point, which is why hiding that point later hides
    // him too.
    EXPECT_EQ(created->GetTransform().Parent(), &spawnPoint->GetTransform());
    EXPECT_EQ(created->Position(), (engine::Vector3{4.0f, 0.0f, -3.0f}));
    EXPECT_EQ(created->Team(), team);
    EXPECT_EQ(created->FindResourcesHolder()->MaxResourcesCount(), 5) << "a porter carries the opener's count";
    EXPECT_EQ(static_cast<RecordingAnimator*>(created->GetCharacterAnimator())->cullMode,
              engine::AnimatorCullingMode::CullUpdateTransforms);
    EXPECT_FALSE(created->IsLogicEnabled()) << "off until the step starts it working";
    EXPECT_EQ(created->Movement()->CurrentMovementData(), variants[0]->MovementData());

    // Going back and forth shows that a variant used before is applied again in full. The sequence
    // ends on variant 1, which the checks below expect.
    opener->ActivateVariant(1);
    opener->ActivateVariant(0);
    opener->ActivateVariant(1);
    EXPECT_EQ(opener->Character(), created);
    EXPECT_EQ(createdEvents.size(), 1u) << "later activations reuse the character";
    EXPECT_EQ(created->Movement()->CurrentMovementData(), variants[1]->MovementData());
    EXPECT_EQ(created->MultipliersData(), variants[1]->MultipliersData());
    // The look is given the whole variant, while the movement and the factors take just their own
    // part of it.
    EXPECT_EQ(static_cast<RecordingVisual*>(created->Visual())->meshData, variants[1].Get());
    EXPECT_EQ(opener->GetStaticVisualData(1), variants[1].Get());
    // Changing the look never starts the character; only StartWorking does.
    EXPECT_FALSE(created->IsLogicEnabled());

    opener->StartWorking();
    EXPECT_TRUE(created->IsLogicEnabled());
    // The opener shows and hides the spawn point itself, not its own object.
    opener->SetObjectActive(false);
    EXPECT_FALSE(spawnPoint->ActiveSelf());
}

// As the selection screen previews a card: the targets hidden, the variant activated, then its target shown.
TEST_F(CharacterOpenerTest, APreviewedCharacterStaysOffWhenItsHiddenSpawnPointIsShown)
{
    // Hidden first, so the character is created below an inactive parent. Showing the parent later
    // must not switch him on.
    opener->SetObjectActive(false);
    opener->ActivateVariant(1);
    Character* created = opener->Character();
    ASSERT_NE(created, nullptr);
    opener->SetObjectActive(true);
    // Three flags are read because each could come on by itself: the character's logic, his
    // component and his AI.
    EXPECT_FALSE(created->IsLogicEnabled());
    EXPECT_FALSE(created->Enabled());
    EXPECT_FALSE(created->GetCharacterAI()->Enabled()) << "his brain waits too";

    opener->StartWorking();
    EXPECT_TRUE(created->IsLogicEnabled());
    EXPECT_TRUE(created->GetCharacterAI()->Enabled());
}

TEST_F(CharacterOpenerTest, ADragonTakesItsSkinFromADragonVariantAndIgnoresOthers)
{
    Character& dragonTemplate = MakeTemplate(Kind::Worker);
    auto& dragonVisual = Part(dragonTemplate.GetGameObject(), "DragonVisual").AddComponent<Visual::DragonVisual>();
    // The template keeps its first look as a child, but the character now refers to the dragon
    // look, and that is the one the opener has to dress.
    SetField(dragonTemplate, "_characterVisual", engine::Ref<CharacterVisual>(dragonVisual));
    // The template can still be exchanged here because nothing has been activated; after the first
    // activation the opener would keep its character.
    SetField(*opener, "_characterTemplate", engine::Ref<Character>(dragonTemplate));
    auto& skin = *Asset<Visual::DragonVisualData>();
    variants[1] = engine::Ref<CharacterData>(skin);
    SetField(*opener, "_characterVariants", variants);

    opener->ActivateVariant(0); // a plain look's data: no dragon skin
    auto* created = dynamic_cast<Visual::DragonVisual*>(opener->Character()->Visual());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->DragonData(), nullptr);
    // The same character is dressed again, so the cast pointer from above stays the one to read.
    opener->ActivateVariant(1);
    EXPECT_EQ(created->DragonData(), &skin);
}

TEST_F(CharacterOpenerTest, WithoutATemplateIsAConfigurationError)
{
    // The missing template shows up at activation: the opener throws, and logs its object's name
    // and the empty field so that the setup can be found.
    SetField(*opener, "_characterTemplate", engine::Ref<Character>());
    EXPECT_THROW(opener->ActivateVariant(0), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "CharacterOpener 'WorkerOpener' has no _characterTemplate"));
}

// Two placed characters, listed, and the creator that makes more.
class LevelCharactersTest : public CreationTest
{
protected:
    LevelCharactersTest()
    {
        creator->Construct({}, {}, {}, {});
        level = &Scene().CreateGameObject("LevelCharacters").AddComponent<LevelCharacters>();
        // Placed characters: listed by the designer, never created.
        placed = {&MakeTemplate(Kind::Worker), &MakeTemplate(Kind::Fighter)};
        // The registry learns of the placed characters from this list alone; the creator has never
        // announced them.
        SetField(*level, "_allCharacters",
                 std::vector<engine::Ref<Character>>{engine::Ref<Character>(*placed[0]),
                                                     engine::Ref<Character>(*placed[1])});
        // The registry's own event, kept apart from createdEvents, which listens to the creator
        // directly.
        level->CreatedNewCharacter().Subscribe([this](Character& created) { levelEvents.push_back(&created); });
    }

    // Transparent black stands for a look that records no colour. No test expects that tint, so it
    // cannot pass for a real one.
    static engine::Color TintOf(const Character& character)
    {
        if (auto* visual = dynamic_cast<RecordingVisual*>(character.Visual()))
            return visual->lastTint;
        return engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }

    static int BlocksPushed(const Character& character)
    {
        if (auto* visual = dynamic_cast<RecordingVisual*>(character.Visual()))
            return visual->blocksPushed;
        // The plain look is the only other one these tests use, so the cast needs no check; a
        // third kind of look would need a branch of its own.
        return static_cast<PlainVisual*>(character.Visual())->blocksPushed;
    }

    engine::Color LevelTint() const
    {
        // Starts as transparent black, which differs from white and from every sun colour used
        // here, so an unset colour cannot pass for a real one.
        engine::Color tint{0.0f, 0.0f, 0.0f, 0.0f};
        level->CharactersPropertyBlock().TryGetColor(engine::Shader::PropertyToID("_VertexTintColor"), tint);
        return tint;
    }

    LevelCharacters* level = nullptr;
    std::vector<Character*> placed;
    std::vector<Character*> levelEvents;
};

TEST_F(LevelCharactersTest, ConstructsAndInitializesThePlacedOnesAndListsTheCreatedOnes)
{
    // Construct and Initialize reach the placed characters as two separate passes, and after the
    // first none of the starting has been done.
    level->Construct(engine::Ref<ICharactersCreator>(*creator), {});
    EXPECT_TRUE(placed[0]->IsConstructed());
    EXPECT_TRUE(placed[1]->IsConstructed());
    EXPECT_FALSE(placed[0]->IsInitialized());
    level->Initialize();
    EXPECT_TRUE(placed[0]->IsInitialized());
    EXPECT_TRUE(placed[1]->IsInitialized());
    EXPECT_EQ(levelEvents, std::vector<Character*>{}) << "never raised for the placed ones";

    Character& created = Create(Kind::Worker, nullptr);
    EXPECT_EQ(levelEvents, std::vector<Character*>{&created});
    // Two placed characters and the created one, which is added at the end and so has index 2.
    ASSERT_EQ(level->AllCharacters().size(), 3u);
    EXPECT_EQ(level->AllCharacters()[2].Get(), &created);
    EXPECT_EQ(TintOf(created), engine::Color::White()) << "the created one has the block when it is announced";
}

TEST_F(LevelCharactersTest, WithoutWeatherTheTintIsWhiteOnEveryCharacter)
{
    // The empty weather reference is allowed and leaves the tint white.
    level->Construct(engine::Ref<ICharactersCreator>(*creator), {});
    level->Initialize();
    EXPECT_EQ(LevelTint(), engine::Color::White());
    EXPECT_EQ(TintOf(*placed[0]), engine::Color::White());
    // At least one push is asked for, since the registry may send the block more than once while
    // it starts.
    EXPECT_GE(BlocksPushed(*placed[1]), 1);
}

TEST_F(LevelCharactersTest, TheSunColourReachesEveryCharacterAndFollowsTheWeather)
{
    auto& weather = Scene().CreateGameObject("Weather").AddComponent<Weather>();
    level->Construct(engine::Ref<ICharactersCreator>(*creator), engine::Ref<Level::Weather::ILevelWeather>(weather));
    level->Initialize();
    EXPECT_EQ(LevelTint(), weather.sun);
    EXPECT_EQ(TintOf(*placed[0]), weather.sun);
    Character& created = Create(Kind::Worker, nullptr);
    // Created after the start, so the current colour has to be given to him on creation and not
    // just on the next change.
    EXPECT_EQ(TintOf(created), weather.sun);

    // Counted before the change so that the check below measures the change alone: one raised
    // event, one block more.
    const int fighterPushes = BlocksPushed(*placed[1]);
    const engine::Color dusk{0.5f, 0.3f, 0.4f, 1.0f};
    // The weather's own sun colour stays as it was. The registry must therefore use the colour
    // carried by the event and not ask the weather again.
    weather.changed.Raise(dusk);
    EXPECT_EQ(LevelTint(), dusk);
    EXPECT_EQ(TintOf(*placed[0]), dusk);
    EXPECT_EQ(TintOf(created), dusk) << "the created ones follow the colour too";
    EXPECT_EQ(BlocksPushed(*placed[1]), fighterPushes + 1);

    // The whole object goes, and a step passes before the next event. White differs from dusk, so
    // a subscription left behind would show in the tint.
    engine::Object::Destroy(&level->GetGameObject());
    engine.Step(1);
    weather.changed.Raise(engine::Color::White());
    EXPECT_EQ(TintOf(*placed[0]), dusk) << "a registry that is gone follows nothing";
}

} // namespace Quorvane::Characters::Tests
