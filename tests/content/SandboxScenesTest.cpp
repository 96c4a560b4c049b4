// The sandbox scenes as the game loads them from content: the hero walking through the lookout zone fades its
// panel out and in, and walking into the gate changes the scene behind the overlay, saving first.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/Triggers/PlayerTrigger.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace
{

using Quorvane::Characters::Player;
using Quorvane::Core::ISceneChanger;
using Quorvane::Core::ProjectServices;
using Quorvane::Core::SceneData;
using Quorvane::Core::TransitionUI;
using Quorvane::Core::SaveLoad::ISaveLoadSystem;
using Quorvane::Triggers::PlayerTrigger;

// Rides on the hero and writes down what the zone it watches tells.
class ZoneJournal final : public engine::Component
{
public:
    // Kept in the order raised. The tests compare the whole list, so a repeated, missing or
    // swapped event fails them.
    std::vector<std::string> entries;

    // The handlers hold a bare `this`, so the journal has to live as long as the zone can raise
    // events. Call it once per zone: a second call would write each event down twice.
    void Watch(PlayerTrigger& zone)
    {
        zone.ItemEntered().Subscribe([this](Player&) { entries.push_back("ItemEntered"); });
        zone.FirstItemEntered().Subscribe([this](Player&) { entries.push_back("FirstItemEntered"); });
        zone.ItemExited().Subscribe([this](Player&) { entries.push_back("ItemExited"); });
        zone.LastItemExited().Subscribe([this](Player&) { entries.push_back("LastItemExited"); });
    }
};

// Each test begins in the Sandbox scene with two frames already played. `t.` reaches the test
// harness, `t->` the running engine behind it.
class SandboxScenesTest : public QuorvaneTests::ContentFixture
{
protected:
    SandboxScenesTest()
    {
        t.LoadScene("Sandbox");
        t.Step(2);
    }

    // Searches the scene active at the time of the call, so after a scene change it looks in the
    // new one. The name has to exist there, as the result is dereferenced.
    engine::GameObject& Root(const char* name)
    {
        engine::GameObject* found = t->Scenes().ActiveScene()->FindRoot(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    engine::Transform& Hero() { return Root("Hero").GetTransform(); }
};

TEST_F(SandboxScenesTest, TheHeroThroughTheLookoutFadesItsPanelOutAndIn)
{
    auto* zone = Root("Lookout").GetComponent<PlayerTrigger>();
    ASSERT_NE(zone, nullptr);
    // Added before the hero is moved, so the journal holds the entry from its first event on.
    auto& journal = Root("Hero").AddComponent<ZoneJournal>();
    journal.Watch(*zone);
    engine::Transform* contentTransform = Root("Canvas").GetTransform().Find("Panel/Content");
    ASSERT_NE(contentTransform, nullptr);
    engine::GameObject* content = &contentTransform->GetGameObject();
    auto* group = content->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "shown while the hero is away";

    std::vector<float> alphas;
    // Samples once per frame, after the step. A switched-off panel counts as 0 whatever alpha its
    // group still holds. Both moves append to the same list, 80 samples in all.
    auto stepRecording = [&](int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            t.Step();
            alphas.push_back(content->ActiveInHierarchy() ? group->Alpha() : 0.0f);
        }
    };
    // The hero is placed inside the zone, not walked there; the zone notices during the frames
    // that follow.
    Hero().SetPosition(engine::Vector3{-4.5f, 1.0f, -3.0f});
    stepRecording(40);
    // Forty frames of standing inside add no further entries: entering is told once, not per
    // frame.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"ItemEntered", "FirstItemEntered"}));
    EXPECT_FLOAT_EQ(alphas.back(), 0.0f) << "faded out while the hero is inside";
    EXPECT_FALSE(content->ActiveSelf()) << "and switched off";

    Hero().SetPosition(engine::Vector3{0.0f, 1.0f, -4.0f});
    stepRecording(40);
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"ItemEntered", "FirstItemEntered", "ItemExited", "LastItemExited"}));
    EXPECT_FLOAT_EQ(alphas.back(), 1.0f) << "faded back in once the hero left";

    // Out then in, each through values between: a fade, not a jump.
    int falling = 0, rising = 0;
    // Only steps that end strictly between 0 and 1 count. 1.0, 0.6, 0.2, 0.0 gives two falling
    // steps, while a jump from 1.0 to 0.0 gives none.
    for (std::size_t i = 1; i < alphas.size(); ++i)
    {
        falling += alphas[i] < alphas[i - 1] && alphas[i] > 0.0f ? 1 : 0;
        rising += alphas[i] > alphas[i - 1] && alphas[i] < 1.0f ? 1 : 0;
    }
    EXPECT_GE(falling, 5);
    EXPECT_GE(rising, 5);
    ExpectQuiet("the lookout");
}

TEST_F(SandboxScenesTest, TheGateLoadsSandbox2BehindTheFaderSavingFirst)
{
    auto* changer = ProjectServices::GetService<ISceneChanger>();
    auto* save = ProjectServices::GetService<ISaveLoadSystem>();
    auto* overlay = ProjectServices::GetService<TransitionUI>();
    ASSERT_NE(changer, nullptr) << t.DumpLogs();
    ASSERT_NE(save, nullptr);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(changer->CurrentScene());
    EXPECT_EQ(changer->CurrentScene()->SceneName(), "Sandbox");
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    // One value serves two checks: its key has to turn up in the store, and the next scene's scope
    // must not return the 3.
    save->SceneScope().SaveInt("visits", 3);

    std::vector<std::string> journal;
    std::string storedWhenStarted;
    // Neither the 3 saved above nor the default 0, so a handler that never ran shows up as -1.
    int newScopeWhenStarted = -1;
    changer->RequestedToLoadNewScene().Subscribe(
        [&](const SceneData& s)
        {
            // The overlay's state is taken at the moment of the event; `to_string` turns the bool
            // into 1 or 0.
            journal.push_back("requested " + s.SceneName() +
                              " overlay=" + std::to_string(overlay->GetGameObject().ActiveSelf()));
        });
    changer->StartedLoadingScene().Subscribe(
        [&](const SceneData& s)
        {
            journal.push_back("started " + s.SceneName());
            // Read from the backend and not through the save system, so only what has really been
            // written counts. With the key absent or not a string, `storedWhenStarted` stays empty
            // and the check at the end fails.
            const auto stored = t.PrefsBackend()->LoadAll();
            if (auto it = stored.find("SBX_INT_DATA");
                it != stored.end() && std::holds_alternative<std::string>(it->second))
                storedWhenStarted = std::get<std::string>(it->second);
            newScopeWhenStarted = save->SceneScope().GetInt("visits", 0);
        });
    changer->SceneLoaded().Subscribe(
        [&](const SceneData& s)
        { journal.push_back("loaded " + s.SceneName() + " active=" + t->Scenes().ActiveSceneName()); });

    Hero().SetPosition(engine::Vector3{5.0f, 1.0f, -3.0f});
    bool sawHiddenOverlay = false;
    // The overlay is hidden before the change as well, so the loop also waits for "loaded" as the
    // latest entry. `rfind` at position 0 is a prefix test. After 300 frames it gives up.
    for (int i = 0; i < 300 && !sawHiddenOverlay; ++i)
    {
        t.Step();
        sawHiddenOverlay =
            !journal.empty() && journal.back().rfind("loaded", 0) == 0 && !overlay->GetGameObject().ActiveSelf();
    }
    ASSERT_TRUE(sawHiddenOverlay) << t.DumpLogs();
    EXPECT_EQ(journal, (std::vector<std::string>{"requested Sandbox2 overlay=1", "started Sandbox2",
                                                 "loaded Sandbox2 active=Sandbox2"}));
    EXPECT_EQ(t->Scenes().ActiveSceneName(), "Sandbox2");
    EXPECT_EQ(changer->CurrentScene()->SceneName(), "Sandbox2");
    // Looks for the quoted key alone; the stored number is not compared.
    EXPECT_NE(storedWhenStarted.find("\"visits\""), std::string::npos)
        << "Sandbox's scope is in the store when the load starts: '" << storedWhenStarted << "'";
    EXPECT_EQ(newScopeWhenStarted, 0) << "Sandbox2's own scope is read by then";
    ExpectQuiet("the gate");
}

} // namespace
