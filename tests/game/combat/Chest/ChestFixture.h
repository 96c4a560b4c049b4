/*
 * Builds a small scene in which a hero can open a chest without real collisions. Test doubles for
 * the inventory, item creator, sounds, particles and input are bound into the project and level
 * services before a test body runs. MakeHero and MakeChest then add the two actors, Enter and Exit
 * pass the hero's collider straight to the chest's trigger, and Seconds moves time on. Tests read
 * the results from the shared pointers and counters. MakeChest repoints the shared trigger and
 * bar, so Enter and Exit address the chest made last.
 */
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Chest/ChestFakeItem.h"
#include "game/combat/Chest/ChestShowItemInHandAction.h"
#include "game/combat/CombatRegistration.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/CoreRegistration.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/RaidFinalUI.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"
#include "tests/game/combat/Combat/FighterFixture.h"
#include "tests/game/combat/support/CombatStuffFakes.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"
#include "tests/game/core/support/StubPlayerInput.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Environment::Chests::Chest;
using Quorvane::WorldResources::WorldResourceType;

// Holds counts per kind up to a cap per kind (none: no cap).
class CappedInventory final : public engine::Component, public Quorvane::MetaStorages::IMainMetaStorage
{
public:
    // Summed from the map on each call, so the total still agrees after a test writes to counts
    // directly.
    int TotalStoredResourcesAmount() const override
    {
        int total = 0;
        for (const auto& [kind, count] : counts)
            total += count;
        return total;
    }
    // Stays true even when a kind has reached its cap; a full kind shows up as TryAddResource
    // returning false.
    bool HasSpaceForNewItems() const override { return true; }
    // These four events can be subscribed to, but adding and clearing below change the counts
    // without raising them.
    ResourceEvent& AddedNewResource() override { return _added; }
    ResourceEvent& RemovedResource() override { return _removed; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _countChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalChanged; }
    bool HasStoredResourcesOfType(const WorldResourceType& kind) const override
    {
        return StoredResourcesCountOfType(kind) > 0;
    }
    // A kind is identified by its address, so two kinds with equal names are counted apart. A kind
    // that was never added reads as 0, and asking for it creates no map entry.
    int StoredResourcesCountOfType(const WorldResourceType& kind) const override
    {
        const auto found = counts.find(&kind);
        return found == counts.end() ? 0 : found->second;
    }
    bool TryAddResource(WorldResourceType& kind, IMetaStorage*& storage) override
    {
        // Raised before the cap is checked, so refused calls count too: with a cap of 2, three
        // calls leave attempts at 3 and the stored count at 2.
        ++attempts;
        const auto cap = caps.find(&kind);
        // A cap of 0 refuses the very first unit, while a kind without an entry in caps is never
        // refused.
        if (cap != caps.end() && StoredResourcesCountOfType(kind) >= cap->second)
        {
            storage = nullptr;
            return false;
        }
        ++counts[&kind];
        // Tells the caller which storage took the unit; the refusal path above sets it to null
        // instead.
        storage = this;
        return true;
    }
    // Refuses whatever the counts hold, so a count goes down through ClearAllStorage or a direct
    // write from the test.
    bool TryRemoveResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    const std::string& GetKeyForSaving(const WorldResourceType&) override { return _key; }
    // Leaves caps and attempts as they are, so limits still apply after clearing and the number of
    // attempts keeps growing.
    void ClearAllStorage() override { counts.clear(); }
    Quorvane::WorldResources::AllGameWorldResources* AllGameResources() const override { return nullptr; }

    std::map<const WorldResourceType*, int> counts;
    std::map<const WorldResourceType*, int> caps;
    int attempts = 0;

private:
    ResourceEvent _added;
    ResourceEvent _removed;
    CountChangedEvent _countChanged;
    TotalChangedEvent _totalChanged;
    std::string _key = "capped";
};

// Hands out plain items on objects of their own.
class ItemMaker final : public engine::Component, public Quorvane::WorldResources::IWorldResourceCreator
{
public:
    std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const override { return {}; }
    Quorvane::WorldResources::AllGameWorldResources* GetAllGameWorldResources() const override { return nullptr; }
    // The rotation is ignored; an item takes its position and type from the arguments. The maker
    // must itself sit on an object in a scene, since new items are created in that same scene.
    Quorvane::WorldResources::WorldResource& CreateResource(WorldResourceType& type, const engine::Vector3& position,
                                                            const engine::Quaternion&) override
    {
        // The counter goes up before it is used, so the first item is named Item1 and created
        // equals the number of items made so far.
        engine::GameObject& go = GetGameObject().GetScene()->CreateGameObject("Item" + std::to_string(++created));
        go.GetTransform().SetPosition(position);
        auto& collider = go.AddComponent<engine::SphereCollider>();
        auto& item = go.AddComponent<Quorvane::WorldResources::WorldResource>();
        // The fields are written directly, in place of the setup an item would otherwise need. The
        // collider is added first because the item's field refers to it.
        SetField(item, "_collider", engine::Ref<engine::SphereCollider>(collider));
        SetField(item, "_resourceType", engine::Ref<WorldResourceType>(type));
        return item;
    }
    void RegisterResource(WorldResourceType&) override {}
    void Initialize() override {}

    int created = 0;
};

// A hero (Blue) and his enemies (Red) from FighterFixture, a chest with its player trigger (fed by hand), a
// progress bar and the project and level services the chest's actions look up.
class ChestFixture : public FighterFixture
{
protected:
    static constexpr int CharacterLayer = 8;

    ChestFixture()
    {
        using namespace Quorvane;
        engine::PhysicsSettings physics;
        // The layer name goes into the settings before they are handed to the physics module on
        // the next line.
        physics.layerNames[CharacterLayer] = "Character";
        engine->AddModule<engine::PhysicsWorld>(physics);
        // The heal chest's orbs are copies of a template.
        Core::CoreRegistration::RegisterComponents(engine->Components());
        Combat::CombatRegistration::RegisterComponents(engine->Components());
        auto& project = Scene().CreateGameObject("Project").AddComponent<Core::ProjectServices>();
        // Initialize comes before the first BindAs; the level services below follow the same
        // order.
        project.Initialize();
        sounds = &Scene().CreateGameObject("Sounds").AddComponent<RecordingAudioPlayer>();
        // Bound under the interface, so a lookup of IGlobalAudioPlayer reaches the recorder, while
        // sounds keeps the concrete type that lets tests read what was played.
        project.BindAs<RecordingAudioPlayer, Audio::IGlobalAudioPlayer>(*sounds);
        raids = &Scene().CreateGameObject("Raids").AddComponent<Core::Raids::GlobalGameRaidsPlayer>();
        project.BindAs<Core::Raids::GlobalGameRaidsPlayer, Core::Raids::GlobalGameRaidsPlayer>(*raids);

        level = &Scene().CreateGameObject("Level").AddComponent<Core::LevelServices>();
        level->Initialize();
        particles = &Scene().CreateGameObject("Particles").AddComponent<RecordingParticles>();
        level->BindAs<RecordingParticles, VFX::IInstancedParticlesPlayer>(*particles);
        inventory = &Scene().CreateGameObject("Inventory").AddComponent<CappedInventory>();
        level->BindAs<CappedInventory, MetaStorages::IMainMetaStorage>(*inventory);
        input = &Scene().CreateGameObject("Input").AddComponent<StubPlayerInput>();
        level->BindAs<StubPlayerInput, Characters::IPlayerInput>(*input);
        items = &Scene().CreateGameObject("Items").AddComponent<ItemMaker>();
        level->BindAs<ItemMaker, WorldResources::IWorldResourceCreator>(*items);
        engine::GameObject& canvasObject = Scene().CreateGameObject("MainCanvas");
        // The screen is created under the canvas object and stored in the canvas before the canvas
        // is bound, so whoever looks up MainCanvas finds the field already filled.
        rewardScreen =
            &Scene().CreateGameObject("RaidFinal", &canvasObject.GetTransform()).AddComponent<UI::RaidFinalUI>();
        auto& canvas = canvasObject.AddComponent<UI::MainCanvas>();
        SetField(canvas, "_raidFinalUI", engine::Ref(*rewardScreen));
        level->BindAs<UI::MainCanvas, UI::MainCanvas>(canvas);
        // Runs after all the project and level bindings above are in place.
        rewardScreen->Initialize();

        stone->SetName("Stone");
        wood->SetName("Wood");
    }

    // The hero at (x, 0, z) with his combat, as a Player for the chest's trigger.
    Quorvane::Characters::Player& MakeHero(float x = 0.0f, float z = 0.0f)
    {
        using namespace Quorvane;
        // A second call in the same test builds another hero and points heroFighter and
        // heroAnimator at it, so helpers that use them then act on the newer one.
        engine::GameObject& root = Scene().CreateGameObject("Hero");
        root.GetTransform().SetPosition(engine::Vector3{x, 0.0f, z});
        // The collider has to sit on the root object, because Enter and Exit look for it there and
        // dereference the result.
        auto& body = root.AddComponent<engine::CapsuleCollider>();
        body.SetRadius(0.5f);
        auto& hero = root.AddComponent<Characters::Player>();
        engine::GameObject& mesh = Scene().CreateGameObject("Mesh", &root.GetTransform());
        auto& movement = root.AddComponent<HandMovement>();
        movement.SetRotationMesh(mesh.GetTransform());
        heroAnimator = &mesh.AddComponent<HandAnimator>();
        engine::GameObject& combatObject = Scene().CreateGameObject("Combat", &root.GetTransform());
        auto& combat = combatObject.AddComponent<CharacterCombat>();
        // Gathers the hero's parts in the same form as the enemies', so FighterFixture's Enter and
        // Exit can bring an enemy near him.
        heroFighter.character = &hero;
        heroFighter.combat = &combat;
        heroFighter.movement = &movement;
        heroFighter.animator = heroAnimator;
        heroFighter.detector = &parts.GiveTo(combat, Scene(), combatObject.GetTransform());
        SetField(static_cast<Character&>(hero), "_bodyCollider", engine::Ref<engine::CapsuleCollider>(body));
        SetField(static_cast<Character&>(hero), "_movement", engine::Ref<Characters::CharacterMovementBase>(movement));
        SetField(static_cast<Character&>(hero), "_characterAnimator",
                 engine::Ref<Characters::Animations::CharacterAnimator>(*heroAnimator));
        SetField(static_cast<Character&>(hero), "_combat", engine::Ref<CharacterCombat>(combat));
        SetField(static_cast<Character&>(hero), "_team", engine::Ref<CombatTeam>(*blue));
        SetField(static_cast<Character&>(hero), "_leftHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Left", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        SetField(static_cast<Character&>(hero), "_rightHoldPoint",
                 engine::Ref<Characters::HoldPoint>(
                     Scene().CreateGameObject("Right", &root.GetTransform()).AddComponent<Characters::HoldPoint>()));
        // Construct and then Initialize run after every field above is filled, so neither meets a
        // half-built hero.
        hero.Construct({}, {}, {}, {});
        hero.Initialize();
        return hero;
    }

    // A chest with the defaults (3 s to open, decay ×2), its trigger and bar, and these actions; started.
    Chest& MakeChest(std::vector<engine::Ref<Quorvane::Environment::Chests::ChestAction>> actions = {})
    {
        using namespace Quorvane;
        engine::GameObject& root = Scene().CreateGameObject("Chest");
        // Stands 40 units from a hero at the default position. The distance does not matter to
        // Enter and Exit, which call the trigger directly.
        root.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 40.0f});
        auto& chestTrigger =
            Scene().CreateGameObject("ChestTrigger", &root.GetTransform()).AddComponent<Triggers::PlayerTrigger>();
        // Both bar and trigger are overwritten by the next MakeChest. A test with two chests must
        // finish with the first one's trigger before it makes the second.
        bar = &Scene().CreateGameObject("Bar", &root.GetTransform()).AddComponent<UI::World::SimpleProgressBar>();
        auto& made = root.AddComponent<Chest>();
        // References are set before the first step, because the chest starts during that step and
        // a missing player trigger makes its Initialize throw.
        SetField(made, "_playerTrigger", engine::Ref(chestTrigger));
        SetField(made, "_progressBar", engine::Ref(*bar));
        SetField(made, "_actionsOnOpened", actions);
        SetField(made, "_openSound", engine::Ref(*openSound));
        trigger = &chestTrigger;
        // Adds to one counter shared by all chests of the test, so openedCount is a total and not
        // a count per chest.
        made.Opened.Subscribe([this](Chest&) { ++openedCount; });
        // One frame is enough to start the chest: when MakeChest returns, its actions have had
        // SelfConstruct and Initialize.
        engine.Step();
        return made;
    }

    // Hides FighterFixture's Enter, which takes two fighters; a test that wants that one must
    // write FighterFixture::Enter. Needs a chest from MakeChest, as trigger is null until then.
    // The same holds for Exit.
    void Enter(Quorvane::Characters::Player& hero)
    {
        trigger->OnTriggerEnter(*hero.GetGameObject().GetComponent<engine::Collider>());
    }
    void Exit(Quorvane::Characters::Player& hero)
    {
        trigger->OnTriggerExit(*hero.GetGameObject().GetComponent<engine::Collider>());
    }
    void Seconds(double seconds) { engine.StepSeconds(seconds); }

    // A raid paying these entries, played now.
    Quorvane::Core::Raids::StaticRaidData& PlayRaid(std::vector<Quorvane::WorldResources::ResourcesAmountData> rewards)
    {
        // Works on the one raid object the fixture owns, so a second call replaces the rewards of
        // the first instead of adding another raid.
        raid->SetName("raid_camp");
        SetField(*raid, "_uniqueRaidKey", std::string("raid_camp"));
        SetField(*raid, "_resultResources", rewards);
        // Set last, when the raid already has its key and rewards.
        raids->SetCurrentPlayerPlayingRaid(raid.get());
        return *raid;
    }

    // What the scene refers to reads as gone once these go.
    std::unique_ptr<Quorvane::Core::Sounds::SoundData> openSound =
        std::make_unique<Quorvane::Core::Sounds::SoundData>();
    // The inventory's maps use the addresses of these objects as keys, so stone and wood stay
    // separate kinds for the whole test.
    std::unique_ptr<WorldResourceType> stone = std::make_unique<WorldResourceType>();
    std::unique_ptr<WorldResourceType> wood = std::make_unique<WorldResourceType>();
    std::unique_ptr<Quorvane::Core::Raids::StaticRaidData> raid =
        std::make_unique<Quorvane::Core::Raids::StaticRaidData>();

    // Plain pointers to components that live on scene objects; the fixture does not own them.
    // Those down to rewardScreen are set in the constructor.
    RecordingAudioPlayer* sounds = nullptr;
    Quorvane::Core::Raids::GlobalGameRaidsPlayer* raids = nullptr;
    Quorvane::Core::LevelServices* level = nullptr;
    RecordingParticles* particles = nullptr;
    CappedInventory* inventory = nullptr;
    StubPlayerInput* input = nullptr;
    ItemMaker* items = nullptr;
    Quorvane::UI::RaidFinalUI* rewardScreen = nullptr;
    // Null until MakeChest runs, as is trigger below; heroAnimator stays null until MakeHero.
    Quorvane::UI::World::SimpleProgressBar* bar = nullptr;
    Quorvane::Triggers::PlayerTrigger* trigger = nullptr;
    HandAnimator* heroAnimator = nullptr;
    Fighter heroFighter;
    int openedCount = 0;
};

} // namespace QuorvaneTests
