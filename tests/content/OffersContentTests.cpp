// The offers as content sets them: every resource stack offers no more than its kind can hold in the inventory
// (each add obeys the kind's cap, so units past it would be promised and never given), and the stack prefab,
// placed in a level, opens its offer and pays it out.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/Offers/ResourceStacks/ResourceStackOffer.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"
#include "tests/game/core/support/AnsweringAds.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubPlayerInput.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Quorvane::Offers::ResourceStacks::ResourceStackOffer;
using Quorvane::WorldResources::WorldResourceType;
using QuorvaneTests::StubPlayerInput;

class OffersContentTest : public QuorvaneTests::ContentFixture
{
};

TEST_F(OffersContentTest, EveryResourceStackOfferAddsNoMoreThanItsKindCanStore)
{
    int offers = 0;
    for (const std::string& file : engine::AssetDatabase::Current().ListFiles("prefabs"))
    {
        // "prefabs/a/B.json" -> "a/B"
        const std::string path = file.substr(8, file.size() - 8 - 5);
        // The loader wants the path without folder and extension: of the 16 characters in the
        // example, 8 go at the front and 5 at the end, which leaves the 3 of "a/B".
        engine::GameObject& prefab = engine::AssetDatabase::Current().LoadPrefab(path);
        std::vector<ResourceStackOffer*> found;
        prefab.GetComponentsInChildren(found, true);
        for (const ResourceStackOffer* offer : found)
        {
            ++offers;
            // Asserted, not just expected, because the next lines read the cap through this
            // pointer.
            ASSERT_NE(offer->ResourceType(), nullptr) << file << " offers no resource";
            // An amount equal to the cap is allowed: with room for 100, an offer of 100 passes and
            // one of 101 fails.
            EXPECT_LE(offer->AddAmount(), offer->ResourceType()->MaxItemsInStorage())
                << file << ": " << offer->ResourceType()->Path();
            EXPECT_GT(offer->AddAmount(), 0) << file;
        }
    }
    // Without this the test would pass with no offer checked at all, for instance after the
    // prefabs' folder moved.
    EXPECT_GT(offers, 0) << "no resource stack offer in the prefabs";
    ExpectQuiet("the offer prefabs");
}

// An inventory that counts what it is given, by kind.
class CountingInventory final : public engine::Component, public Quorvane::MetaStorages::IMainMetaStorage
{
public:
    int TotalStoredResourcesAmount() const override { return total; }
    bool HasSpaceForNewItems() const override { return true; }
    ResourceEvent& AddedNewResource() override { return _added; }
    ResourceEvent& RemovedResource() override { return _removed; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _countChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalChanged; }
    bool HasStoredResourcesOfType(const WorldResourceType& kind) const override
    {
        return StoredResourcesCountOfType(kind) > 0;
    }
    // The whole total is reported for the kind added last and zero for any other, so the counts
    // have a meaning only while a single kind is paid out, as in the test below.
    int StoredResourcesCountOfType(const WorldResourceType& kind) const override { return &kind == last ? total : 0; }
    // Takes one unit per call and never refuses, so the total equals the number of successful
    // adds. The kind is kept by address for comparison, and no event is raised.
    bool TryAddResource(WorldResourceType& kind, IMetaStorage*& storage) override
    {
        last = &kind;
        ++total;
        storage = this;
        return true;
    }
    // Nothing can be taken out: the call always fails and gives back no storage.
    bool TryRemoveResource(WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    const std::string& GetKeyForSaving(const WorldResourceType&) override { return _key; }
    // Resets the count only; the last kind stays remembered.
    void ClearAllStorage() override { total = 0; }
    Quorvane::WorldResources::AllGameWorldResources* AllGameResources() const override { return nullptr; }

    int total = 0;
    const WorldResourceType* last = nullptr;

private:
    // The interface returns its events by reference, so they must exist even though this class
    // never raises them.
    ResourceEvent _added;
    ResourceEvent _removed;
    CountChangedEvent _countChanged;
    TotalChangedEvent _totalChanged;
    std::string _key = "counting";
};

// Lets the level bind a particles service whose calls have no effect, so paying out needs no
// effects from content.
class NoParticles final : public engine::Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    using ParticlesType = Quorvane::VFX::ParticlesType;
    void PlayParticles(ParticlesType, const engine::Vector3&, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
    }
    void PlayParticles(ParticlesType, const Quorvane::LocalTransformData::WorldData&) override {}
    void PlayParticlesColored(ParticlesType, const engine::Vector3&, const engine::Quaternion&, const engine::Vector3&,
                              const engine::Color&) override
    {
    }
    void PlayParticlesColored(ParticlesType, const Quorvane::LocalTransformData::WorldData&,
                              const engine::Color&) override
    {
    }
};

// Bound as the project's audio service, so code that asks for sounds finds one and nothing is
// played.
class SilentAudio final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        // There is no container to return a reference to, so a call throws and cannot go
        // unnoticed.
        throw std::logic_error("unused");
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const Quorvane::Core::Sounds::SoundData*) override {}
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData*, const engine::Vector3&) override
    {
        return false;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData*, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
    }
    void PlayClickSound(bool) override {}
};

TEST_F(OffersContentTest, TheStackPrefabPlacedInALevelOffersItsWoodAndPaysItOut)
{
    // The registered scene is empty, so the level holds only what the test creates.
    t->Scenes().RegisterScene("OfferLevel", [](engine::Scene&) {});
    t.LoadScene("OfferLevel");
    engine::Scene& scene = *t->Scenes().ActiveScene();
    // The locator is initialized before anything is bound to it, and the same order is kept for
    // the level's locator below.
    auto& project = scene.CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
    project.Initialize();
    project.BindAs<SilentAudio, Quorvane::Audio::IGlobalAudioPlayer>(
        scene.CreateGameObject("Audio").AddComponent<SilentAudio>());
    auto& level = scene.CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
    level.Initialize();
    auto& inventory = scene.CreateGameObject("Inventory").AddComponent<CountingInventory>();
    engine::GameObject& creatorObject = scene.CreateGameObject("Creator");
    auto& creator = creatorObject.AddComponent<Quorvane::WorldResources::PoolWorldResourceCreator>();
    // Pooled items are parented to the creator's own object, which keeps them in this scene.
    QuorvaneTests::SetField(creator, "_resourcesParent", engine::Ref<engine::Transform>(creatorObject.GetTransform()));
    auto catalogue = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::AllGameWorldResources>(
        "economy/AllGameWorldResources");
    creator.Construct(catalogue.Get());
    creator.Initialize();
    engine::GameObject& canvasObject = scene.CreateGameObject("MainCanvas");
    auto& canvas = canvasObject.AddComponent<Quorvane::UI::MainCanvas>();
    auto& claimScreen = scene.CreateGameObject("OfferClaim").AddComponent<Quorvane::UI::OfferClaimUI>();
    auto& spent =
        scene.CreateGameObject("SpentResources").AddComponent<Quorvane::UI::SpentResources::SpentResourcesCanvas>();
    auto& ads = scene.CreateGameObject("Ads").AddComponent<QuorvaneTests::AnsweringAds>();
    // The claim screen gets the answering ads directly, while the rest of the level reaches the
    // screen through the main canvas fields set next.
    claimScreen.Construct({}, engine::Ref<Quorvane::Core::AnalyticsAndAdvertisement::IGameAds>(ads));
    QuorvaneTests::SetField(canvas, "_offerClaimUI", engine::Ref<Quorvane::UI::OfferClaimUI>(claimScreen));
    QuorvaneTests::SetField(canvas, "_spentResourcesCanvas",
                            engine::Ref<Quorvane::UI::SpentResources::SpentResourcesCanvas>(spent));
    auto& input = scene.CreateGameObject("Input").AddComponent<StubPlayerInput>();
    auto& particles = scene.CreateGameObject("Particles").AddComponent<NoParticles>();
    // All bindings are in place before the offer is created, because the test hands the offer
    // nothing itself: it has to find its canvas, input and inventory as it would in a real level.
    level.BindAsSelf<Quorvane::UI::MainCanvas>(canvas);
    level.BindAs<StubPlayerInput, Quorvane::Characters::IPlayerInput>(input);
    level.BindAs<NoParticles, Quorvane::VFX::IInstancedParticlesPlayer>(particles);
    level.BindAs<CountingInventory, Quorvane::MetaStorages::IMainMetaStorage>(inventory);
    level.BindAs<Quorvane::WorldResources::PoolWorldResourceCreator, Quorvane::WorldResources::IWorldResourceCreator>(
        creator);
    engine::GameObject& heroObject = scene.CreateGameObject("Hero");
    // The hero stands 20 units from the origin, so entering the trigger is left to the direct call
    // further down and does not depend on physics.
    heroObject.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 20.0f});
    auto& body = heroObject.AddComponent<engine::CapsuleCollider>();
    auto& hero = heroObject.AddComponent<Quorvane::Characters::Player>();
    input.hero = &hero;

    // Placed as a scene places it: the instance switched on.
    engine::GameObject& offerObject =
        engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Economy/ResourceStackOffer"));
    offerObject.SetActive(true);
    // One frame lets the placed offer start; only then is it expected to be activated and to show
    // its items.
    t.Step(1);
    auto* offer = offerObject.GetComponent<ResourceStackOffer>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->IsActivated());
    std::vector<Quorvane::WorldResources::WorldResource*> shownItems;
    offerObject.GetComponentsInChildren(shownItems);
    EXPECT_EQ(shownItems.size(), 4u) << "one item on show at each spawn point";

    std::vector<Quorvane::Triggers::PlayerTrigger*> triggers;
    offerObject.GetComponentsInChildren(triggers);
    ASSERT_EQ(triggers.size(), 2u);
    // The entry is reported by hand with the hero's collider. The triggers are told apart only by
    // their order in the prefab, and the first must be the one that leads to the claim screen.
    triggers[0]->OnTriggerEnter(body);
    // The offer need not open on contact: the screen is expected within 1.1 s of the hero staying
    // in.
    t.StepSeconds(1.1);
    ASSERT_TRUE(claimScreen.IsShown());
    EXPECT_EQ(claimScreen.ShownResourceType(), offer->ResourceType());
    EXPECT_EQ(claimScreen.ShownAmount(), 100);
    // One blocker is held while the claim screen is open; the matching zero after the claim shows
    // that it was given back, so the hero can move again.
    EXPECT_EQ(input.blockers, 1);

    claimScreen.Claim();
    // The payout runs over several frames, so it gets five seconds before the totals are read.
    t.StepSeconds(5.0);
    EXPECT_EQ(input.blockers, 0);
    // The inventory counts single units, so 100 means that the amount shown on the screen was
    // added unit by unit, with none lost or paid twice.
    EXPECT_EQ(inventory.total, 100);
    EXPECT_EQ(inventory.last, offer->ResourceType());
    // The icons are fewer than the units: 33 fly to the canvas for the 100 paid out, so this count
    // must not be compared with the inventory's.
    EXPECT_EQ(spent.IconsFlownToCanvasCount(), 33);
    ExpectQuiet("the stack offer in a level");
}

} // namespace
