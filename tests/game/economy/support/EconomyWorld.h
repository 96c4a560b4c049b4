/*
 * Runs a small but real economy for tests and lets them close and reopen the game. The fixture's
 * constructor prepares the data assets; Start builds a fresh engine around them in dependency
 * order: save system, item templates, creator, then inventory. Make helpers add characters and
 * zones to the running scene, and Enter and Exit stand in for physics contacts. Assets and the
 * store belong to the fixture and last for the whole test, while scene objects go with the engine
 * at Stop, so pointers to them are good only until then.
 */
#pragma once

// A scene with the economy a level has: a save system over an in-memory store that outlives the engine (so a test
// can restart the game), Wood and Stone with pooled items, the inventory (one local storage by default) and, on
// demand, the hero, workers and spend zones with their interaction zones and panels.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/CoreRegistration.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/InteractionZones/InteractionZoneWhileInside.h"
#include "game/economy/InteractionZones/InteractionZoneWhileStanding.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/MetaStorages/MetaStorageData.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/ui/UiRegistration.h"
#include "game/ui/WorldWidgets/Contracts/ResourceSpendZoneDisplayUI.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/StubSceneChanger.h"
#include "tests/game/economy/WorldResources/EconomyFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace QuorvaneTests
{

namespace Income = Quorvane::Core::GameProgression::IdleIncome;
using Quorvane::Characters::Character;
using Quorvane::Characters::Player;
using Quorvane::Characters::WorkType;
using Quorvane::InteractionZones::InteractionZone;
using Quorvane::InteractionZones::InteractionZoneVisual;
using Quorvane::MetaStorages::IMetaStorage;
using Quorvane::MetaStorages::LocalMetaStorage;
using Quorvane::MetaStorages::MainMetaStorage;
using Quorvane::MetaStorages::MetaResourcesSpendPoint;
using Quorvane::MetaStorages::MetaStorageData;
using Quorvane::SpendZones::ResourceSpendZone;
using Quorvane::SpendZones::SpendData;
using Quorvane::WorldResources::AllGameWorldResources;
using Quorvane::WorldResources::PoolWorldResourceCreator;
using Journal = std::vector<std::string>;

// Income of finished scenes as a test sets it: updaters whose credits it chooses.
class StubIncome final : public engine::Object, public Income::IBusinessIdleIncome
{
public:
    // The span looks straight into the vector, so adding updaters while a caller still holds it
    // can leave it dangling. Fill the list before the code under test asks for it.
    std::span<Income::IdleIncomeUpdater> AllIncomeUpdaters() override { return updaters; }
    int IncomeUpdatersCount() const override { return static_cast<int>(updaters.size()); }
    ProducedNewResourcesEvent& ProducedNewResources() override { return produced; }

    std::vector<Income::IdleIncomeUpdater> updaters;
    ProducedNewResourcesEvent produced;
};

// A movement whose standing answer the test sets; it counts its move orders.
class StandingMovement final : public NeutralMovement
{
public:
    bool InAutoMovingMode() const override { return autoMoving; }
    void MoveTo(const engine::Vector3& position, const engine::Vector3& facing) override
    {
        // The order is only recorded: neither `standing` nor any position changes. A test that
        // wants the character to arrive sets `standing` itself.
        ++moveOrders;
        lastTarget = position;
        lastFacing = facing;
    }
    // Both arguments are ignored, so the answer is the same for whatever place is asked about,
    // including one never ordered through MoveTo.
    bool IsStandingAtAndFacing(const engine::Vector3&, const engine::Vector3&) const override { return standing; }

    bool standing = false;
    bool autoMoving = false;
    int moveOrders = 0;
    engine::Vector3 lastTarget{0.0f};
    engine::Vector3 lastFacing{0.0f};
};

// One spend zone as the content builds it: the zone and its interaction zone on the root, the trigger, the visual,
// the landing target and the panel on children.
struct SpendZoneParts
{
    // Borrowed pointers into the scene, valid until Stop or Restart destroys the engine.
    ResourceSpendZone* zone = nullptr;
    InteractionZone* interaction = nullptr;
    Quorvane::Triggers::CharacterTrigger* trigger = nullptr;
    InteractionZoneVisual* visual = nullptr;
    Quorvane::UI::World::SpendZoneUIListener* ui = nullptr;
    Quorvane::UI::World::ResourceSpendZoneDisplayUI* display = nullptr;
    engine::Transform* panelContent = nullptr;
};

// The constructor does not start the game, so each test calls Start, perhaps after changing assets
// or `income`. Helpers that touch the scene, the save system or the inventory need a started game.
class EconomyWorldTest : public ::testing::Test
{
protected:
    // An eighth of a second is exact in binary floating point, so summed frames do not drift: 8
    // frames make exactly 1 s and 480 make 60 s.
    static constexpr float Frame = 0.125f;

    EconomyWorldTest()
    {
        DescribeScene(sceneData, "EconomySandbox", "ECO");
        changer.current = engine::Ref<Quorvane::Core::SceneData>(sceneData);
        // The names are set once here and not in Start, so both kinds keep the same saving names
        // from one run of the game to the next.
        for (auto* kind : {&wood, &stone})
        {
            kind->SetName(kind == &wood ? "Wood" : "Stone");
            SetField(*kind, "_fancyName", std::string(kind == &wood ? "Wood" : "Stone"));
            SetField(*kind, "_shortNameForSaving", std::string(kind == &wood ? "Wood" : "Stone"));
        }
        SetField(catalogue, "_allResources",
                 std::vector<engine::Ref<WorldResourceType>>{engine::Ref<WorldResourceType>(wood),
                                                             engine::Ref<WorldResourceType>(stone)});
        SetField(zoneName, "_uniqueName", std::string("zone"));
    }
    // Stopping in the destructor body tears the engine down while this class's members are still
    // alive, so scene objects can still reach the assets they refer to. It does nothing if the
    // test never started the game or has already stopped it.
    ~EconomyWorldTest() override { Stop(); }

    // Starts the game: the engine, the save system (reading the store), the creator and the inventory.
    // `storageNames`: one local storage per name, registered in that order.
    void Start(std::vector<std::string> storageNames = {"meta_storage_name"})
    {
        // Each run gets a new engine over the same backend object, which is how values written by
        // one run reach the next.
        engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, backend);
        // The flag is global and Stop leaves it true, even for a later test in the same process,
        // so it has to be cleared before the scene is loaded.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        // The component registry is reached through the engine, so a new engine needs all four
        // registrations again.
        engine::RegisterEngineTypes((*engine)->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents((*engine)->Components());
        Quorvane::Economy::EconomyRegistration::RegisterComponents((*engine)->Components());
        Quorvane::UI::UiRegistration::RegisterComponents((*engine)->Components());
        (*engine)->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        (*engine)->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        // The scene is registered with an empty builder, so its content comes from the code below
        // and from the Make helpers.
        engine->LoadScene("Test");
        engine->SetFrameTime(Frame);

        // The save system lives in the persistent scene, apart from the active one, and is
        // initialised first because the inventory and the spend zones are constructed with it.
        auto& saveObject = (*engine)->Scenes().PersistentScene().CreateGameObject("SaveLoad");
        saveLoad = &saveObject.AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        saveLoad->Construct(changer);
        saveLoad->Initialize();

        // The item types outlive the engine but their templates do not, so each Start builds new
        // templates and points the types at them. A type left from the previous run would
        // otherwise refer to a destroyed object.
        for (WorldResourceType* kind : {&wood, &stone})
        {
            engine::GameObject& item = Scene().CreateGameObject(kind->Name() + "Template");
            item.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
            auto& resource = item.AddComponent<WorldResource>();
            SetField(resource, "_collider",
                     engine::Ref<engine::SphereCollider>(*item.GetComponent<engine::SphereCollider>()));
            SetField(resource, "_resourceType", engine::Ref<WorldResourceType>(*kind));
            // The template stays inactive, so it serves as a pattern for the creator and does not
            // lie in the scene as an item of its own.
            item.SetActive(false);
            SetField(*kind, "_resourceTemplate", engine::Ref<WorldResource>(resource));
        }
        engine::GameObject& creatorObject = Scene().CreateGameObject("Creator");
        creator = &creatorObject.AddComponent<PoolWorldResourceCreator>();
        SetField(*creator, "_resourcesParent", engine::Ref<engine::Transform>(creatorObject.GetTransform()));
        creator->Construct(&catalogue);

        // By now any earlier engine is gone, so no storage component refers to the old data and it
        // can be freed.
        storageData.clear();
        locals.clear();
        engine::GameObject& mainObject = Scene().CreateGameObject("Inventory");
        std::vector<engine::Ref<LocalMetaStorage>> listed;
        for (const std::string& name : storageNames)
        {
            // Each data object has its own allocation because the local storages keep references
            // to it. When the vector grows it moves the pointers, and the objects stay where they
            // are.
            auto& data = *storageData.emplace_back(std::make_unique<MetaStorageData>());
            SetField(data, "_storageNameForSaving", name);
            auto& local = Scene().CreateGameObject(name).AddComponent<LocalMetaStorage>();
            SetField(local, "_storageData", engine::Ref<MetaStorageData>(data));
            // `locals` follows the order of `storageNames`, so with {"a", "b"} locals[1] is the
            // storage named "b".
            locals.push_back(&local);
            listed.emplace_back(local);
        }
        main = &mainObject.AddComponent<MainMetaStorage>();
        SetField(*main, "_allMetaStorages", listed);
        main->Construct(engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad),
                        engine::Ref<Income::IBusinessIdleIncome>(income), engine::Ref<AllGameWorldResources>(catalogue),
                        {engine::Ref<WorldResourceType>(wood), engine::Ref<WorldResourceType>(stone)});
        main->Initialize();
        // Amounts are loaded only after the inventory knows its local storages, the save system
        // and the item types. After a Restart this is the step that brings back what was saved.
        main->LoadSavedResourcesAmount();
        creator->Initialize();
    }

    // The game closes (writing what it holds, as on quit) and starts again.
    void Restart(std::vector<std::string> storageNames = {"meta_storage_name"})
    {
        // Saving needs the running save system, so it comes before Stop. The names given to the
        // earlier Start are not remembered: a test that began with two storages has to pass both
        // again or it gets the single default one.
        saveLoad->ForceSave();
        Stop();
        Start(std::move(storageNames));
    }

    // The game ends without writing what is pending; the store keeps what was written.
    void Stop()
    {
        // A second Stop, or one before Start, ends here. This lets a test stop the game itself and
        // still leave the destructor to call Stop again.
        if (!engine)
            return;
        // Set before the engine is destroyed, so objects that check the flag during teardown see
        // that the scene is unloading.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine.reset();
    }

    engine::Scene& Scene() { return *(*engine)->Scenes().ActiveScene(); }
    Quorvane::Core::SaveLoad::IScopeData& Global() { return saveLoad->GlobalScope(); }
    Quorvane::Core::SaveLoad::IScopeData& SceneScope() { return saveLoad->SceneScope(); }

    // The text the store holds under the entry, after writing what is pending.
    std::string Entry(const std::string& name)
    {
        // Reading has a side effect: pending changes are written first. A test about losing
        // unsaved progress must not call this before Stop, or the progress will have been stored.
        saveLoad->ForceSave();
        auto it = backend->Entries().find(name);
        // The two bracketed results keep failures apart in test output: no entry under that name,
        // or an entry whose value is not a string.
        if (it == backend->Entries().end())
            return "<none>";
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
        return "<not text>";
    }

    void Add(WorldResourceType& kind, int count = 1)
    {
        // TryAddResource needs somewhere to report a storage, but the result is not used here.
        IMetaStorage* storage = nullptr;
        // Units go in one at a time and the first refusal ends the loop with earlier units kept.
        // The message counts from 1, so if two of three fit it names unit 3. The assertion leaves
        // only this helper; the test itself carries on unless it checks for a fatal failure. A
        // count of 0 adds nothing.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(main->TryAddResource(kind, storage)) << "unit " << i + 1;
    }

    WorldResource& MakeItem(WorldResourceType& kind,
                            const engine::Vector3& position = engine::Vector3{0.0f, 0.0f, 20.0f})
    {
        return creator->CreateResource(kind, position, engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    }

    // A constructed and initialised character with a collider, carried-items pile of 3, a spend point, the given
    // work types and a movement of its own; `TCharacter` is Player for the hero.
    template <class TCharacter>
    TCharacter& MakeCharacter(const std::string& name, std::vector<WorkType*> workTypes = {}, bool spendPoint = true)
    {
        engine::GameObject& root = Scene().CreateGameObject(name);
        // The counter goes up before use, so the first character stands at z 35 and the second at
        // z 40. With a radius of 0.3 they do not touch each other, and they are far from items at
        // z 20 and zones at z -20.
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 30.0f + 5.0f * static_cast<float>(++_characters)});
        root.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        // The root is inactive while the character is added and its fields are filled, and becomes
        // active only once the holder, movement and work types are in place.
        root.SetActive(false);
        auto& character = root.AddComponent<TCharacter>();
        engine::GameObject& hands = Scene().CreateGameObject("Hands", &root.GetTransform());
        auto& holder = hands.AddComponent<TestHolder>();
        SetField(holder, "_resourcesParent", engine::Ref<engine::Transform>(hands.GetTransform()));
        holder.stacker->SetOrigin(&hands.GetTransform());
        auto& movement = Scene().CreateGameObject("Body", &root.GetTransform()).AddComponent<StandingMovement>();
        SetField(character, "_resourcesHolder", engine::Ref<Quorvane::WorldResources::WorldResourcesHolder>(holder));
        SetField(character, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(movement));
        // Without a spend point the character's field keeps its default, which lets a test cover a
        // character that has none.
        if (spendPoint)
        {
            auto& point =
                Scene().CreateGameObject("SpendPoint", &root.GetTransform()).AddComponent<MetaResourcesSpendPoint>();
            SetField(character, "_metaResourcesSpendPoint", engine::Ref<MetaResourcesSpendPoint>(point));
        }
        std::vector<engine::Ref<WorkType>> types;
        for (WorkType* type : workTypes)
            types.emplace_back(*type);
        character.SetAvailableWorkType(std::move(types));
        root.SetActive(true);
        // The dependencies come from the current run, so Start must have been called. The
        // character is then initialised before its logic is enabled.
        character.Construct(engine::Ref<IMetaStorage>(*main),
                            engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator), {}, {});
        character.Initialize();
        character.EnableLogic();
        return character;
    }

    static StandingMovement& MovementOf(Character& character)
    {
        // The cast is not checked at run time, so pass only characters from MakeCharacter, which
        // gives each one a StandingMovement.
        return static_cast<StandingMovement&>(*character.Movement());
    }

    // An interaction zone of kind TZone with its trigger and visual (one small part at scale 1) on children.
    template <class TZone> TZone& MakeInteractionZone(const std::string& name, engine::GameObject** rootOut = nullptr)
    {
        // The zone is wired but not initialised; the caller does that, as MakeSpendZone does, once
        // it has added what it needs to the root returned through `rootOut`. All zones are placed
        // at the same point, so a test that needs two apart has to move one.
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, -20.0f});
        auto& zone = root.AddComponent<TZone>();
        engine::GameObject& triggerObject = Scene().CreateGameObject("Trigger", &root.GetTransform());
        auto& box = triggerObject.AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3{2.0f});
        box.SetIsTrigger(true);
        auto& trigger = triggerObject.AddComponent<Quorvane::Triggers::CharacterTrigger>();
        engine::GameObject& visualObject = Scene().CreateGameObject("Visual", &root.GetTransform());
        auto& visual = visualObject.AddComponent<InteractionZoneVisual>();
        engine::GameObject& part = Scene().CreateGameObject("Part", &visualObject.GetTransform());
        SetField(visual, "_partsToAnimate",
                 std::vector<engine::Ref<engine::Transform>>{engine::Ref<engine::Transform>(part.GetTransform())});
        SetField(zone, "_trigger", engine::Ref<Quorvane::Triggers::CharacterTrigger>(trigger));
        SetField(zone, "_visual", engine::Ref<InteractionZoneVisual>(visual));
        if (rootOut)
            *rootOut = &root;
        return zone;
    }

    // A spend zone asking `targets` in order, constructed, initialised, loaded and shown at once.
    SpendZoneParts MakeSpendZone(std::vector<std::pair<WorldResourceType*, int>> targets, bool show = true)
    {
        SpendZoneParts parts;
        engine::GameObject* root = nullptr;
        // The spend zone shares the root object with its interaction zone, so the root is fetched
        // here and reused for the component and its other children.
        parts.interaction = &MakeInteractionZone<Quorvane::InteractionZones::InteractionZoneWhileInside>("Zone", &root);
        parts.zone = &root->AddComponent<ResourceSpendZone>();
        parts.trigger = parts.interaction->CharacterTrigger();
        parts.visual = parts.interaction->Visual();
        engine::GameObject& target = Scene().CreateGameObject("Target", &root->GetTransform());
        target.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 1.0f, 0.0f});
        engine::GameObject& panel = Scene().CreateGameObject("Panel", &root->GetTransform());
        panel.GetTransform().SetLocalPosition(engine::Vector3{0.0f, 3.0f, 0.0f});
        engine::GameObject& content = Scene().CreateGameObject("Content", &panel.GetTransform());
        parts.panelContent = &content.GetTransform();
        auto& displayer = panel.AddComponent<Quorvane::Displayer::ScaleDisplayer>();
        // Only the content is the displayer's target. The panel above it carries the listener and
        // the displayer, so those two sit outside the object being scaled.
        displayer.SetTarget(&content.GetTransform());
        parts.display = &content.AddComponent<Quorvane::UI::World::ResourceSpendZoneDisplayUI>();
        parts.ui = &panel.AddComponent<Quorvane::UI::World::SpendZoneUIListener>();
        SetField(*parts.ui, "_spendZoneDisplay",
                 engine::Ref<Quorvane::UI::World::ResourceSpendZoneDisplayUI>(*parts.display));
        SetField(*parts.ui, "_displayer", engine::Ref<Quorvane::Displayer::ScaleDisplayer>(displayer));
        std::vector<SpendData> spend;
        // The pairs give the kind first but SpendData takes the count first, so {&wood, 3},
        // {&stone, 2} becomes (3, wood), (2, stone). The order of the list is kept.
        for (auto [kind, count] : targets)
            spend.emplace_back(count, kind);
        SetField(*parts.zone, "_resourcesToSpend", spend);
        SetField(*parts.zone, "_moveToTarget", engine::Ref<engine::Transform>(target.GetTransform()));
        SetField(*parts.zone, "_interactionZone", engine::Ref<InteractionZone>(*parts.interaction));
        SetField(*parts.zone, "_spendZoneUI", engine::Ref<Quorvane::UI::World::SpendZoneUIListener>(*parts.ui));
        // The interaction zone is initialised first because the spend zone holds a reference to it
        // and shows it at the end.
        parts.interaction->Initialize();
        // Every zone made here gets the same `zoneName`. A zone made after Restart is thus
        // constructed under the name its predecessor had, while two zones in one run share that
        // name.
        parts.zone->Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                              engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad), zoneName);
        parts.zone->Initialize();
        // Saved data is loaded before the zone is shown, so it appears with its progress already
        // restored. With `show` false it is loaded but left for the test to show.
        parts.zone->LoadSavedResourcesData();
        if (show)
            parts.zone->ShowInteractionZoneImmediate();
        return parts;
    }

    // What the physics reports when the character's collider starts or stops touching the zone's trigger.
    static void Enter(Quorvane::Triggers::CharacterTrigger& trigger, Character& character)
    {
        // The handler is called directly, so the character's position does not matter and stays
        // unchanged. The character needs a collider on its root object, which MakeCharacter adds.
        trigger.OnTriggerEnter(*character.GetGameObject().GetComponent<engine::Collider>());
    }
    static void Exit(Quorvane::Triggers::CharacterTrigger& trigger, Character& character)
    {
        trigger.OnTriggerExit(*character.GetGameObject().GetComponent<engine::Collider>());
    }

    // These assets are plain members that scene components refer to. They must outlive the engine,
    // and the destructor ensures it by calling Stop before any member is destroyed.
    Quorvane::Core::SceneData sceneData;
    StubSceneChanger changer;
    WorldResourceType wood;
    WorldResourceType stone;
    AllGameWorldResources catalogue;
    Quorvane::Core::SaveLoad::UniqueObjectData zoneName;
    StubIncome income;
    std::vector<std::unique_ptr<MetaStorageData>> storageData;
    // Shared with each engine that Start creates. The fixture's own share keeps the store alive
    // between runs, and a new fixture object begins with a new store.
    std::shared_ptr<engine::MemoryPrefsBackend> backend = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> engine;
    // The engine's scenes own the objects behind these pointers. Start assigns them and Stop does
    // not clear them, so a null check cannot tell whether the game is running; do not use them
    // between Stop and the next Start.
    Quorvane::Core::SaveLoad::DefaultSaveLoadSystem* saveLoad = nullptr;
    PoolWorldResourceCreator* creator = nullptr;
    MainMetaStorage* main = nullptr;
    std::vector<LocalMetaStorage*> locals;

private:
    // Restart does not reset this count, so the first character made after it takes the next free
    // place and not z 35 again.
    int _characters = 0;
};

} // namespace QuorvaneTests
