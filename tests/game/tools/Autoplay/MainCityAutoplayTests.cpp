#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/MainCityAutoplays.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Screens/Contracts/VisualSelectionUI.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// The main city's two autoplays from content, as the app runs them one after the other over one data folder: the
// road (start pile, the quarry's zone, the card, the worker's first Stone) and the resume in a new engine over the
// same store.
namespace Quorvane::Tools::Autoplay::Tests
{
namespace
{

class MainCityAutoplayTest : public QuorvaneTests::StoredGameFixture
{
protected:
    MainCityAutoplayTest() : StoredGameFixture(MainCityAutoplays::SceneName) {}

    template <class T> T* At(const char* root)
    {
        engine::GameObject* found = (*t)->Scenes().ActiveScene()->FindRoot(root);
        return found ? found->GetComponent<T>() : nullptr;
    }

    int Inventory(const char* kind)
    {
        auto type = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>(kind);
        auto* inventory = At<MetaStorages::MainMetaStorage>("Economy");
        return inventory && type ? inventory->StoredResourcesCountOfType(*type) : -1;
    }

    // What the slice stands at, for a failing step.
    std::string State()
    {
        std::ostringstream out;
        auto* hero = At<Characters::Player>("Hero");
        if (hero)
        {
            const engine::Vector3 p = hero->GetTransform().Position();
            out << "hero at " << p.x << ", " << p.y << ", " << p.z << "; ";
        }
        out << "wood " << Inventory("economy/Wood") << ", stone " << Inventory("economy/Stone") << "; ";
        if (auto* opener = At<WorldJobs::Openers::WorldOpener>("QuarryOpener"))
        {
            out << "opener active " << opener->GetGameObject().ActiveInHierarchy() << ", opened " << opener->IsOpened();
            for (const SpendZones::SpendData& data : opener->SpendZone()->ResourcesToSpend())
                out << ", paid " << data.SpentAmount() << "/" << data.TargetItemsCount();
            out << ", zone active " << opener->SpendZone()->GetGameObject().ActiveInHierarchy() << "; ";
            if (auto* zone = opener->SpendZone()->InteractionZone())
                out << "interaction desired " << zone->HasDesiredCharacter() << " enabled " << zone->Enabled()
                    << " trigger " << zone->CharacterTrigger()->GetGameObject().ActiveInHierarchy() << "; ";
            if (hero && hero->MetaResourcesSpendPoint())
                out << "spend point storage " << (hero->MetaResourcesSpendPoint()->MetaStorage() != nullptr) << "; ";
        }
        if (auto* canvas = At<UI::MainCanvas>("MainCanvas"))
            out << "selection " << (canvas->JobSelectionUI() && canvas->JobSelectionUI()->IsOpen()) << "; ";
        if (auto* worker = At<Characters::Character>("Worker"))
        {
            auto* brain = dynamic_cast<AI::Worker::WorkerAI*>(worker->GetCharacterAI());
            out << "worker job " << (brain && brain->TargetJob() ? "some" : "none");
        }
        return out.str();
    }

    int PlayLeg(const char* autoplay, bool quit = true)
    {
        Start();
        const AutoplayDirector& director = registry.Start(t->GetEngine(), autoplay);
        for (int frame = 0; frame < 6000 && !(*t)->QuitRequested(); ++frame)
            t->Step();
        const int status = director.ExitStatus();
        EXPECT_EQ(status, AutoplayDirector::Succeeded) << State() << "\n" << t->DumpLogs();
        if (quit)
        {
            (*t)->NotifyQuit();
            Stop();
        }
        return status;
    }

    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(MainCityAutoplayTest, TheRoadThenTheResumeFindTheQuarryOpenAndTheCountsBack)
{
    ASSERT_EQ(PlayLeg("main-city-road"), AutoplayDirector::Succeeded);
    ASSERT_EQ(PlayLeg("main-city-resume", false), AutoplayDirector::Succeeded);
    EXPECT_EQ(Inventory("economy/Wood"), 0) << "the five paid Wood stay paid";
    EXPECT_GE(Inventory("economy/Stone"), 1);
}

TEST_F(MainCityAutoplayTest, TheResumeOverAFreshStoreFindsNoStone)
{
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "main-city-resume");
    for (int frame = 0; frame < 600 && !(*t)->QuitRequested(); ++frame)
        t->Step();
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_EQ(director.CurrentStepName(), "find-the-stone");
}

// The quarry's zone is started by nothing but the opener: it must still take the hero standing in it.
TEST_F(MainCityAutoplayTest, TheQuarrysZoneTakesTheHerosWoodFromTheInventory)
{
    Start();
    t->Step();
    auto wood = engine::AssetDatabase::Current().Load<WorldResources::WorldResourceType>("economy/Wood");
    auto* inventory = At<MetaStorages::MainMetaStorage>("Economy");
    ASSERT_TRUE(inventory && wood);
    for (int i = 0; i < 2; ++i)
    {
        MetaStorages::IMetaStorage* storage = nullptr;
        ASSERT_TRUE(inventory->TryAddResource(*wood, storage));
    }
    auto* hero = At<Characters::Player>("Hero");
    ASSERT_NE(hero, nullptr);
    hero->Movement()->TeleportTo(engine::Vector3{3.0f, 0.0f, -2.0f}, engine::Vector3{0.0f, 0.0f, 1.0f});
    t->StepSeconds(2.0);
    auto* opener = At<WorldJobs::Openers::WorldOpener>("QuarryOpener");
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->SpendZone()->ResourcesToSpend().front().SpentAmount(), 2) << State();
    EXPECT_EQ(Inventory("economy/Wood"), 0);
}

// After one full loop the slice runs steadily: the worker cuts Stone, the hero standing at the quarry collects it,
// and none of those frames allocates. The game's save, every 10 s, writes the store (benched on its own in
// SaveSystem): it is put off past the window, which would otherwise always hold one.
TEST_F(MainCityAutoplayTest, SteadyFramesOfTheSliceAfterOneLoopAllocateNothing)
{
    ASSERT_EQ(PlayLeg("main-city-road", false), AutoplayDirector::Succeeded);
    auto* saves = dynamic_cast<Core::SaveLoad::DefaultSaveLoadSystem*>(
        Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    ASSERT_NE(saves, nullptr);
    saves->ForceSave();
    QuorvaneTests::SetField(*saves, "_delayBetweenSaves", 60.0f);
    t->Step(300);
    const int stoneBefore = Inventory("economy/Stone");
    const std::size_t allocations = engine::testing::AllocationsDuring([this] { t->Step(600); });
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(Inventory("economy/Stone"), stoneBefore + 1) << "the loop went on: " << State();
}

} // namespace
} // namespace Quorvane::Tools::Autoplay::Tests
