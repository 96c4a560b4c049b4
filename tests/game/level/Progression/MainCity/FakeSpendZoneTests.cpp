// The fake spend zone over the content's spend zone asking 3 Wood, placed in the squad sandbox, between steps
// completed by the test's hand.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/Displayers/ScaleDisplayer.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/MainCity/FakeSpendZone.h"
#include "game/ui/WorldWidgets/Contracts/SpendZoneUIListener.h"
#include "tests/game/level/Progression/MainCity/ScriptedPiecesFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::MainCity::FakeSpendZone;
using Quorvane::SpendZones::ResourceSpendZone;
using Quorvane::SpendZones::SpendData;
using Quorvane::WorldResources::WorldResourceType;

// Started() makes a new zone at each Start(), and MakeFake puts the component over it. RingShown,
// PanelShown and Payable read the zone's own parts, and Look joins them into one string to
// compare.
class FakeSpendZoneTest : public ScriptedPiecesTest
{
protected:
    static constexpr engine::Vector3 ZoneAt{Away.x, Away.y, Away.z + 6.0f};

    void Started() override
    {
        ScriptedPiecesTest::Started();
        wood = engine::AssetDatabase::Current().Load<WorldResourceType>("economy/Wood");
        engine::GameObject& made =
            engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab("Economy/SpendZone"), nullptr, false);
        made.GetTransform().SetPosition(ZoneAt);
        zone = made.GetComponent<ResourceSpendZone>();
        // A known price with nothing paid yet, so a SpentAmount above 0 later means that the zone
        // took some.
        SetField(*zone, "_resourcesToSpend", std::vector<SpendData>{SpendData(3, wood.Get())});
    }

    // A null step or a false withDialog leaves the field as the component has it by default, which
    // is how the tests reach its behaviour without that reference.
    FakeSpendZone& MakeFake(HandStep* showAfter, HandStep* hideAfter, bool withDialog = false)
    {
        auto& fake = Scene().CreateGameObject("FakeZone").AddComponent<FakeSpendZone>();
        SetField(fake, "_fakeSpendZone", engine::Ref<ResourceSpendZone>(*zone));
        if (showAfter)
            SetField(fake, "_showAfter", engine::Ref<ProgressTarget>(*showAfter));
        if (hideAfter)
            SetField(fake, "_hideAfter", engine::Ref<ProgressTarget>(*hideAfter));
        if (withDialog)
            SetField(fake, "_dialogToPlayOnShow", dialog);
        return fake;
    }

    bool RingShown() const { return zone->InteractionZone()->Visual()->GetGameObject().ActiveSelf(); }
    // Reads the displayer's state and not an active flag: the panel appears by an animation, so it
    // may lag behind the ring.
    bool PanelShown() const
    {
        return !zone->SpendZoneUI()->GetGameObject().GetComponent<Quorvane::Displayer::ScaleDisplayer>()->IsHidden();
    }
    // Payable here means that the trigger noticing a character is switched on.
    bool Payable() const { return zone->InteractionZone()->CharacterTrigger()->GetGameObject().ActiveSelf(); }
    // The word "payable" is added just when the trigger is on, so a comparison with "ring, panel"
    // also checks that it is off.
    std::string Look() const
    {
        return std::string(RingShown() ? "ring" : "no ring") + (PanelShown() ? ", panel" : ", no panel") +
               (Payable() ? ", payable" : "");
    }
    static Quorvane::MetaStorages::IMainMetaStorage& Inventory()
    {
        return *Quorvane::Core::LevelServices::GetService<Quorvane::MetaStorages::IMainMetaStorage>();
    }

    engine::Ref<WorldResourceType> wood;
    // Points into the scene, so it is good for one run; Started() sets it anew, which the table
    // test relies on for each case.
    ResourceSpendZone* zone = nullptr;
};

TEST_F(FakeSpendZoneTest, AtTheFirstFrameItShowsOrHidesByItsTwoStepsNeverPayable)
{
    struct Case
    {
        const char* name;
        int showAfter; // -1 none, 0 pending, 1 done
        int hideAfter;
        const char* look;
    };
    // The zone shows when showAfter is unset or done and hideAfter is not done. So 1 and 0 give a
    // shown zone, while 1 and 1 give a hidden one: a done hide step outweighs a done show step.
    for (const Case& c :
         {Case{"neither set", -1, -1, "ring, panel"}, Case{"shown after a done step", 1, -1, "ring, panel"},
          Case{"both done", 1, 1, "no ring, no panel"}, Case{"hidden after a done step", -1, 1, "no ring, no panel"},
          Case{"shown after a pending step", 0, -1, "no ring, no panel"},
          Case{"shown till a pending step", 1, 0, "ring, panel"}})
    {
        SCOPED_TRACE(c.name);
        // A run of its own, ended by Stop() below, keeps one case's steps and zone out of the
        // next.
        Start();
        HandStep* show = c.showAfter < 0 ? nullptr : &MakeHandStep("Show", c.showAfter == 1);
        HandStep* hide = c.hideAfter < 0 ? nullptr : &MakeHandStep("Hide", c.hideAfter == 1);
        MakeFake(show, hide);
        // One frame is enough here: a step done beforehand brings no 1 s wait, unlike one
        // completed later.
        t->Step();
        EXPECT_EQ(Look(), c.look);
        Stop();
    }
}

TEST_F(FakeSpendZoneTest, AfterItsStepTheHeroSpeaksAndASecondLaterItShowsThenItsHideStepHidesItAtOnce)
{
    Start();
    HandStep& show = MakeHandStep("Show", false);
    HandStep& hide = MakeHandStep("Hide", false);
    MakeFake(&show, &hide, true);
    t->Step();
    // An ASSERT, as the timing below means nothing if the zone shows before its step is done.
    ASSERT_EQ(Look(), "no ring, no panel");

    show.CompleteTarget();
    EXPECT_EQ(Saying(Hero()), dialog.Get()) << "at once";
    t->StepSeconds(0.9);
    EXPECT_EQ(Look(), "no ring, no panel");
    // At 1.1 s the ring alone is checked, since the panel may still be growing; 1 s more lets it
    // finish.
    t->StepSeconds(0.2);
    EXPECT_TRUE(RingShown()) << "1 s later";
    t->StepSeconds(1.0);
    EXPECT_EQ(Look(), "ring, panel") << "once the panel's animation is over";

    // Checked with no frame between, so the hiding may neither wait nor animate.
    hide.CompleteTarget();
    EXPECT_EQ(Look(), "no ring, no panel");
}

TEST_F(FakeSpendZoneTest, WithoutADialogItOnlyShowsASecondLater)
{
    Start();
    HandStep& show = MakeHandStep("Show", false);
    MakeFake(&show, nullptr);
    t->Step();
    show.CompleteTarget();
    // The same moment at which the test above finds the hero speaking.
    EXPECT_EQ(Saying(Hero()), nullptr);
    t->StepSeconds(0.9);
    EXPECT_FALSE(RingShown());
    // 2.1 s on, which covers the 1 s delay and the panel's animation.
    t->StepSeconds(1.2);
    EXPECT_EQ(Look(), "ring, panel");
}

// The hero standing in the shown zone with Wood in the inventory: the zone takes none, since nothing would count
// what it took.
TEST_F(FakeSpendZoneTest, TheShownZoneTakesNothingFromTheHero)
{
    Start();
    HandStep& show = MakeHandStep("Show", false);
    MakeFake(&show, nullptr);
    // Five Wood against a price of 3, so a lack of Wood can't be the reason for an unchanged
    // count.
    for (int i = 0; i < 5; ++i)
    {
        Quorvane::MetaStorages::IMetaStorage* storage = nullptr;
        ASSERT_TRUE(Inventory().TryAddResource(*wood, storage));
    }
    // Read back instead of taken as 5, so the check holds even if the inventory had some before.
    const int stored = Inventory().StoredResourcesCountOfType(*wood);
    t->Step();
    show.CompleteTarget();
    t->StepSeconds(2.5);
    // Both must show first, or a hidden zone would pass the checks below for the wrong reason.
    ASSERT_TRUE(RingShown() && PanelShown());

    PutHeroAt(ZoneAt);
    t->StepSeconds(3.0);
    EXPECT_EQ(Inventory().StoredResourcesCountOfType(*wood), stored);
    // The hero's count and the zone's own tally are checked apart: Wood must neither leave him nor
    // be booked as paid.
    EXPECT_EQ(zone->ResourcesToSpend()[0].SpentAmount(), 0);
}

} // namespace
} // namespace QuorvaneTests
