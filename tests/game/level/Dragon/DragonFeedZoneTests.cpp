// The dragon's feed spot in a gameplay scene whose main canvas has the feed window and the spent-resources canvas:
// the window's texts and its button, the icons into the dragon's mouth, the dragon's answers to each level and the
// hero's lines.

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/DragonVisual.h"
#include "game/core/Helpers/AnimationsCharacter.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Dragon/DragonFeedProgress.h"
#include "game/level/Dragon/DragonFeedZone.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/SimpleProgressBar.h"
#include "game/ui/WorldWidgets/DragonFeedProgressDisplay.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/level/Dragon/DragonSceneFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::Dragon::DragonFeedProgress;
using Quorvane::UI::FloatingWindows::DragonFeedProgressDisplay;
using Quorvane::UI::FloatingWindows::FloatingWindowsCanvas;
using Quorvane::UI::SpentResources::SpentResourcesCanvas;
using Quorvane::WorldResources::WorldResourceType;
namespace Animations = Quorvane::Helpers;

// Each test has to call StartWithCanvases first, because the pointers below are null until then.
// They point into the running scene, which owns the objects, so none of them may be used after
// Stop.
class DragonFeedZoneTest : public DragonSceneTest
{
protected:
    // A hatched run restarted into a scene whose main canvas has both canvases; the dragon stands by the hero.
    void StartWithCanvases()
    {
        // Hatch plays a whole first run and closes it, leaving a raised egg in the store. Start
        // then opens the second run on that store. Without a raised egg no dragon would appear,
        // however long the test waited.
        Hatch(0);
        Start();
        auto& mainCanvas = *Quorvane::Core::LevelServices::GetService<Quorvane::UI::MainCanvas>();
        engine::GameObject& root = mainCanvas.GetGameObject();
        engine::GameObject& windowsObject = root.GetScene()->CreateGameObject("FloatingWindows");
        windowsObject.GetTransform().SetParent(&root.GetTransform(), false);
        windows = &windowsObject.AddComponent<FloatingWindowsCanvas>();
        engine::GameObject& window = root.GetScene()->CreateGameObject("DragonWindow");
        window.GetTransform().SetParent(&windowsObject.GetTransform(), false);
        display = &window.AddComponent<DragonFeedProgressDisplay>();
        level = &Child(window, "Level").AddComponent<engine::Text>();
        amounts = &Child(window, "Amounts").AddComponent<engine::Text>();
        bar = &Child(window, "Bar").AddComponent<Quorvane::UI::World::SimpleProgressBar>();
        auto& button = Child(window, "Feed").AddComponent<engine::Button>();
        // The references are written by field name, so renaming one of these members means
        // changing its string here too. All the wiring is done before Construct and Initialize run
        // on the windows canvas.
        SetField(*display, "_window", engine::Ref<engine::GameObject>(window));
        SetField(*display, "_levelLabel", engine::Ref<engine::Text>(*level));
        SetField(*display, "_resourcesAmountLabel", engine::Ref<engine::Text>(*amounts));
        SetField(*display, "_progressBar", engine::Ref<Quorvane::UI::World::SimpleProgressBar>(*bar));
        SetField(*display, "_feedButton", engine::Ref<engine::Button>(button));
        SetField(*windows, "_dragonFeedProgressDisplay", engine::Ref<DragonFeedProgressDisplay>(*display));
        spent = &Child(root, "Spent").AddComponent<SpentResourcesCanvas>();
        SetField(mainCanvas, "_floatingWindows", engine::Ref<FloatingWindowsCanvas>(*windows));
        SetField(mainCanvas, "_spentResourcesCanvas", engine::Ref<SpentResourcesCanvas>(*spent));
        windows->Construct(Inventory(), nullptr);
        windows->Initialize();
        // The dragon appears 0.1 s after the scene has loaded, and Start steps a single frame. So
        // the canvases above are in place before it spawns, and 0.2 s is enough for it to be
        // there.
        t->StepSeconds(0.2);
        dragon = PlayerDragon().SpawnedDragon();
        ASSERT_NE(dragon, nullptr);
        // The dragon stays where it was made, on the hero, so that he stays in its trigger.
        dragon->GetCharacterAI()->DisableLogic();
        // The first test expects the window to be open as soon as this helper returns, so these
        // frames must be enough for the dragon to notice the hero.
        t->Step(2);
    }

    // The child is created in the parent's own scene, so the parent must already belong to one.
    static engine::GameObject& Child(engine::GameObject& parent, const char* name)
    {
        engine::GameObject& child = parent.GetScene()->CreateGameObject(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
    static Quorvane::MetaStorages::IMainMetaStorage& Inventory()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::MetaStorages::IMainMetaStorage>();
    }
    // Tests compare the address of the result with CurrentTargetResource, which relies on the
    // database handing out one shared object for each asset path. The result is dereferenced
    // unchecked, so the name must exist under economy/.
    static WorldResourceType& Kind(const char* name)
    {
        return *engine::AssetDatabase::Current().Load<WorldResourceType>(std::string("economy/") + name);
    }
    // Units go in one at a time and each must be accepted, so a full inventory fails here and not
    // in a later count. A fatal assertion returns from the enclosing function, hence this must
    // stay void.
    static void Store(WorldResourceType& kind, int count)
    {
        Quorvane::MetaStorages::IMetaStorage* into = nullptr;
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Inventory().TryAddResource(kind, into));
    }
    DragonFeedProgress& Feed() { return PlayerDragon().DragonFeedProgress(); }
    Quorvane::Characters::Animations::CharacterAnimator& Animator() { return *dragon->GetCharacterAnimator(); }
    // Looks the object up by its path below the dragon's root. Nothing is checked for null, so a
    // renamed particle object crashes the test instead of failing an expectation.
    engine::ParticleSystem& Particles(const char* name)
    {
        return *dragon->GetGameObject()
                    .GetTransform()
                    .Find(name)
                    ->GetGameObject()
                    .GetComponent<engine::ParticleSystem>();
    }

    FloatingWindowsCanvas* windows = nullptr;
    DragonFeedProgressDisplay* display = nullptr;
    engine::Text* level = nullptr;
    engine::Text* amounts = nullptr;
    Quorvane::UI::World::SimpleProgressBar* bar = nullptr;
    SpentResourcesCanvas* spent = nullptr;
    Character* dragon = nullptr;
};

// Follows one demand through three presses of the button: with an empty inventory, with too
// little, and with more than is asked. Stored wood, label, bar and saved values must agree after
// each press that feeds.
TEST_F(DragonFeedZoneTest, TheWindowOverTheDragonFeedsWhatTheInventoryHoldsUpToTheDemand)
{
    StartWithCanvases();
    ASSERT_TRUE(display->IsShown()) << "the hero stands by the dragon";
    EXPECT_EQ(windows->DragonProgressTarget(), &dragon->GetTransform());
    EXPECT_EQ(level->GetText(), "LVL 1");
    EXPECT_EQ(amounts->GetText(), "0 / 5");
    EXPECT_EQ(Feed().CurrentTargetResource(), &Kind("Wood"));

    // Nothing stored: nothing fed.
    display->OnFeedButtonClicked();
    EXPECT_EQ(Feed().SpentResourcesAmount(), 0);

    Store(Kind("Wood"), 3);
    display->OnFeedButtonClicked();
    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("Wood")), 0);
    EXPECT_EQ(amounts->GetText(), "3 / 5");
    // Main level 0 consists of three demands, and the bar spans all of them. With none finished
    // and 3 of 5 fed, it stands at (0 + 3/5) / 3 = 0.2.
    EXPECT_FLOAT_EQ(bar->ProgressAmount(), 0.6f / 3.0f);
    // The default of -1 tells a value that was never saved from a saved 0.
    EXPECT_EQ(Global().GetInt("dragon_feed_spent", -1), 3);

    // Ten stored, two asked: two taken, and the next demand saved.
    Store(Kind("Wood"), 10);
    display->OnFeedButtonClicked();
    // The demand still lacked 5 - 3 = 2, so 10 - 2 = 8 stay in the inventory.
    EXPECT_EQ(Inventory().StoredResourcesCountOfType(Kind("Wood")), 8);
    EXPECT_EQ(Global().GetInt("dragon_feed_sub_level", -1), 1);
    // The finished demand hands over to the next one, which asks for 5 of another resource, and
    // the fed amount starts again from 0.
    EXPECT_EQ(Feed().CurrentTargetResource(), &Kind("Stone"));
    EXPECT_EQ(amounts->GetText(), "0 / 5");
}

// One feeding of count units, the icons it sends and the seconds between them. The delay is 1 /
// count but at least 0.1, and the icons must fit into one second: 5 units give 5 icons 0.2 s
// apart, while 100 units would give 0.01 s, so they get 0.1 s and 10 icons.
struct IconsCase
{
    int count;
    int icons;
    float delay;
};

TEST_F(DragonFeedZoneTest, IconsFlyIntoTheMouthSpreadOverASecondAtLeastATenthApart)
{
    StartWithCanvases();
    // Both rows feed the same dragon in turn, so the second starts from the demand the first one
    // left behind.
    const IconsCase cases[] = {{5, 5, 0.2f}, {100, 10, 0.1f}};
    engine::Transform* mouth = dragon->GetGameObject().GetTransform().Find("Visual/Grow/Pulse/Body/Mouth");
    ASSERT_NE(mouth, nullptr);
    auto* zone = dragon->GetGameObject().GetComponent<Quorvane::Dragon::DragonFeedZone>();
    ASSERT_NE(zone, nullptr);
    for (const IconsCase& c : cases)
    {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(zone->FlyingIconsCount(c.count), c.icons);
        EXPECT_FLOAT_EQ(zone->DelayBetweenFlyingIcons(c.count), c.delay);
        const int before = spent->IconsFlownToWorldCount();
        // Read before feeding, because 5 units finish the first demand and move the current
        // resource on to the next. The icons must still show the resource that was paid.
        WorldResourceType* paid = Feed().CurrentTargetResource();
        Feed().AddFeededItems(c.count);
        // No frame is stepped between the feeding and this check, so the first icon has to leave
        // within AddFeededItems itself.
        EXPECT_EQ(spent->IconsFlownToWorldCount() - before, 1) << "the first at once";
        for (int icon = 2; icon <= c.icons; ++icon)
        {
            t->StepSeconds(c.delay);
            EXPECT_EQ(spent->IconsFlownToWorldCount() - before, icon);
        }
        // A further second without new icons shows that the series has ended, and keeps it from
        // running into the next row.
        t->StepSeconds(1.0);
        EXPECT_EQ(spent->IconsFlownToWorldCount() - before, c.icons);
        EXPECT_EQ(spent->LastFlightTarget(), mouth);
        EXPECT_EQ(spent->LastFlownResourceType(), paid);
    }
}

// The last bite of a main level raises both the feeding and the level-up reaction in one call. The
// reward pose must win whichever is handled first, while the particles of both play together.
TEST_F(DragonFeedZoneTest, ANewMainLevelShowsTheRewardPoseWhichTheBiteThatPaidItDoesNotReplace)
{
    StartWithCanvases();
    const float startScale = dragon->GetGameObject().GetTransform().Find("Visual/Grow")->LocalScale().x;
    EXPECT_FLOAT_EQ(startScale, 0.7f);
    // Main level 0 asks 5, 5 and 10.
    Feed().AddFeededItems(5);
    // This bite finishes only a sub level, so the dragon shows its ordinary eating animation.
    t->Step();
    EXPECT_TRUE(Animator().CurrentAnimationIs(Animations::AnimationsCharacter::CustomAnimation_0));
    t->StepSeconds(1.0);
    Feed().AddFeededItems(5);
    t->StepSeconds(1.0);
    Feed().AddFeededItems(10);
    t->Step();
    EXPECT_EQ(Feed().MainLevel(), 1);
    EXPECT_TRUE(Animator().CurrentAnimationIs(Animations::AnimationsCharacter::RewardFull));
    EXPECT_TRUE(Particles("UpgradeParticles").IsPlaying());
    EXPECT_TRUE(Particles("EatParticles").IsPlaying());
    // One main level adds a third of the starting scale: 0.7 + 0.7 / 3, about 0.933.
    EXPECT_FLOAT_EQ(dragon->GetGameObject().GetTransform().Find("Visual/Grow")->LocalScale().x, 0.7f + 0.7f / 3.0f);
    EXPECT_EQ(level->GetText(), "LVL 1") << "the window refreshes on its own presses only";
    // The test feeds the progress directly and never presses the button, so the label is stale
    // until Refresh. It shows the main level plus one, so level 1 reads as LVL 2.
    display->Refresh();
    EXPECT_EQ(level->GetText(), "LVL 2");
}

// The feedings come at 0 s, 7 s and 10.5 s, and only the first and last make the hero speak. Three
// single units stay below the demand of 5, so no level-up mixes into the count.
TEST_F(DragonFeedZoneTest, TheHeroSpeaksAtTheFirstFeedingOfAVisitThenOnlyTenSecondsLater)
{
    StartWithCanvases();
    auto& bubbles = *Quorvane::Core::LevelServices::GetService<Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>();
    ASSERT_EQ(bubbles.ShownBubblesCount(), 0);
    Feed().AddFeededItems(1);
    EXPECT_EQ(bubbles.ShownBubblesCount(), 1);
    // Long enough for the first bubble to vanish, yet still inside the ten seconds. The count
    // covers bubbles on show now, so it must be back at 0 before the next feeding can prove
    // anything.
    t->StepSeconds(7.0);
    ASSERT_EQ(bubbles.ShownBubblesCount(), 0) << "the line has been said";
    Feed().AddFeededItems(1);
    EXPECT_EQ(bubbles.ShownBubblesCount(), 0);
    t->StepSeconds(3.5);
    Feed().AddFeededItems(1);
    EXPECT_EQ(bubbles.ShownBubblesCount(), 1);
}

} // namespace
} // namespace QuorvaneTests
