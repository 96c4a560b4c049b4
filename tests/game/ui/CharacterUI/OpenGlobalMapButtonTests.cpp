// The HUD's world-map button in the main city over a recording map: shown once the map is available, a toggle
// of the map, pulsing while the player's next goal is a raid never done, still while the map is open, and gone
// for good once a raid scene hides it.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/WorldWidgets/Contracts/LoopedTransformAnimation.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::UI::CharacterUI::OpenGlobalMapButton;

namespace
{
// A map that opens and closes at once and records the calls; its events are the real ones.
class ButtonTestMap final : public engine::Component, public Quorvane::Map::IGlobalMap
{
public:
    bool IsOpened() const override { return opened; }
    bool AvailableForPlayer() const override { return available; }
    Quorvane::Map::GlobalMapVisual* Visual() const override { return nullptr; }
    // A reference cannot be null, so a button that reached for the scene changer fails the test by
    // exception.
    Quorvane::Core::ISceneChanger& SceneChanger() const override { throw std::logic_error("not used"); }
    void SetLevelServices(Quorvane::CameraStuff::ICameraController&, Quorvane::Characters::IPlayerInput&) override {}
    void ActivateMap() override
    {
        // Recorded before the opened check, so a repeated call still appears in the list although
        // it raises nothing.
        calls.push_back("Activate");
        if (opened)
            return;
        // The flag changes before the event is raised, so a listener that asks IsOpened() already
        // gets the new state.
        opened = true;
        _opened.Raise(*this);
    }
    void DeactivateMap() override
    {
        calls.push_back("Deactivate");
        // Closing a closed map is recorded but raises no event.
        if (!opened)
            return;
        opened = false;
        _closed.Raise(*this);
    }
    void MarkAsAvailableForPlayer() override
    {
        // The event is raised on the first call only; marking an available map again does nothing.
        if (available)
            return;
        available = true;
        _available.Raise(*this);
    }
    void RequestLoadLevel(Quorvane::Map::MapLoadScenePoint&) override {}
    void RequestStartRaid(Quorvane::Core::Raids::StaticRaidGroupData&) override {}
    void RequestShowRaidProgress(Quorvane::Core::Raids::StaticRaidData&) override {}
    MapEvent& BecameAvailableForPlayer() override { return _available; }
    LoadSceneEvent& RequestedToLoadMap() override { return _load; }
    RaidGroupEvent& RequestedToStartRaid() override { return _start; }
    RaidEvent& RequestedToShowRaidProgress() override { return _progress; }
    MapEvent& Opened() override { return _opened; }
    MapEvent& Closed() override { return _closed; }

    // Public so that a test can set a state without its event, such as a map that was available
    // before the button started.
    bool opened = false;
    bool available = false;
    std::vector<const char*> calls;

private:
    MapEvent _available;
    MapEvent _opened;
    MapEvent _closed;
    LoadSceneEvent _load;
    RaidGroupEvent _start;
    RaidEvent _progress;
};
} // namespace

// Builds the button's object tree by hand: the root carries the component under test, its child
// holds the clickable button, and the icon and the close visual sit below that. Root and button
// are separate objects, so the button can be hidden while the root stays active. The constructor
// only wires the parts; a test prepares the map and the raid and then calls StartButton().
class OpenGlobalMapButtonTest : public RaidsFixture
{
protected:
    OpenGlobalMapButtonTest()
    {
        // Must come first: the lines below take the active scene from the running game.
        Start();
        engine::Scene& scene = *(*t)->Scenes().ActiveScene();
        map = &scene.CreateGameObject("ButtonTestMap").AddComponent<ButtonTestMap>();
        root = &scene.CreateGameObject("MapButton");
        root->AddComponent<engine::RectTransform>();
        engine::GameObject& buttonObject = scene.CreateGameObject("Button", &root->GetTransform());
        buttonObject.AddComponent<engine::RectTransform>();
        auto& image = buttonObject.AddComponent<engine::Image>();
        button = &buttonObject.AddComponent<engine::Button>();
        SetField(*button, "_targetGraphic", engine::Ref<engine::Graphic>(image));
        engine::GameObject& iconObject = scene.CreateGameObject("MapIcon", &buttonObject.GetTransform());
        iconObject.AddComponent<engine::RectTransform>();
        icon = &iconObject.GetTransform();
        auto& pulse = iconObject.AddComponent<Quorvane::UI::Details::LoopedTransformAnimation>();
        glow = &iconObject.AddComponent<engine::ParticleSystem>();
        closeVisual = &scene.CreateGameObject("CloseMap", &buttonObject.GetTransform());
        mapButton = &root->AddComponent<OpenGlobalMapButton>();
        // The fields are filled here, before any StartButton(), because Initialize() works on the
        // objects they name.
        SetField(*mapButton, "_button", engine::Ref<engine::Button>(*button));
        SetField(*mapButton, "_closeMapVisual", engine::Ref<engine::GameObject>(*closeVisual));
        SetField(*mapButton, "_mapIconVisual", engine::Ref<engine::Transform>(*icon));
        SetField(*mapButton, "_scaleAnimation", engine::Ref<Quorvane::UI::Details::LoopedTransformAnimation>(pulse));
        SetField(*mapButton, "_glowParticles", engine::Ref<engine::ParticleSystem>(*glow));
    }

    Quorvane::Progression::LevelProgression& Steps()
    {
        return *Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::Progression::LevelProgression>();
    }

    // Construct hands over the map, the raids and the steps before Initialize uses them. Set the
    // map's availability and the mission raid before this call when a test needs them in the first
    // view.
    void StartButton()
    {
        mapButton->Construct(*map, RaidsService(), Steps());
        mapButton->Initialize();
    }

    // Reads the button object's own flag, not its parents', so hiding the root does not change the
    // answer.
    bool ButtonShown() const { return button->GetGameObject().ActiveSelf(); }
    // True only when the component and the particles agree. A false result may mean that just one
    // of them stopped, which is why some tests also check IsPulsing() alone.
    bool Pulsing() const { return mapButton->IsPulsing() && glow->IsPlaying(); }

    ButtonTestMap* map = nullptr;
    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    engine::Transform* icon = nullptr;
    engine::ParticleSystem* glow = nullptr;
    engine::GameObject* closeVisual = nullptr;
    OpenGlobalMapButton* mapButton = nullptr;
};

TEST_F(OpenGlobalMapButtonTest, AMapBecomingAvailableShowsTheButtonAndARaidNeverDoneMakesItPulse)
{
    ASSERT_NE(Steps().CurrentTarget(), nullptr) << "the city starts on a step";
    // The raid is current and was never completed, which is the condition for pulsing; only the
    // map's availability is still lacking.
    RaidsService().SetCurrentMissionRaid(&Raid());
    StartButton();
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(closeVisual->ActiveSelf());

    map->MarkAsAvailableForPlayer();
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(Pulsing());
    // Exactly one subscription: a second one would handle each opening twice.
    EXPECT_EQ(map->Opened().Count(), 1);
}

TEST_F(OpenGlobalMapButtonTest, OpeningStopsThePulseAndResetsTheIconClosingPulsesAgain)
{
    // Set directly, so no event is raised and the button has to read the availability while it
    // starts.
    map->available = true;
    RaidsService().SetCurrentMissionRaid(&Raid());
    StartButton();
    ASSERT_TRUE(ButtonShown());
    ASSERT_TRUE(Pulsing());
    // Leaves the icon as if the pulse had been caught halfway. Stopping the animation alone would
    // keep it at 1.1; opening the map must also put the scale back to 1.
    icon->SetLocalScale(engine::Vector3{1.1f});

    button->onClick.Raise();
    EXPECT_EQ(map->calls, std::vector<const char*>{"Activate"});
    EXPECT_TRUE(map->opened);
    EXPECT_TRUE(closeVisual->ActiveSelf());
    // The button stays visible while the map is open, since the next click on it closes the map.
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(mapButton->IsPulsing());
    EXPECT_FALSE(glow->IsPlaying());
    EXPECT_EQ(icon->LocalScale(), engine::Vector3{1.0f});

    button->onClick.Raise();
    EXPECT_EQ(map->calls, (std::vector<const char*>{"Activate", "Deactivate"}));
    EXPECT_FALSE(closeVisual->ActiveSelf());
    // The raid is still not done, so closing the map starts the pulse again.
    EXPECT_TRUE(Pulsing());
}

TEST_F(OpenGlobalMapButtonTest, ADoneMissionRaidOrNoneStopsThePulseAtTheNextStep)
{
    map->available = true;
    StaticRaidData& camp = Raid();
    RaidsService().SetCurrentMissionRaid(&camp);
    StartButton();
    ASSERT_TRUE(Pulsing());

    RaidsService().MarkRaidAsCompleted(camp);
    // Raising the event with the unchanged target is enough: the button looks at the mission raid
    // again whenever a step is shown, without the progression having to advance.
    Steps().ShowedNewTarget().Raise(*Steps().CurrentTarget());
    EXPECT_FALSE(Pulsing());
    EXPECT_FALSE(mapButton->IsPulsing());

    // With no mission raid at all there is nothing to pulse for, and the null must be accepted.
    RaidsService().SetCurrentMissionRaid(nullptr);
    Steps().ShowedNewTarget().Raise(*Steps().CurrentTarget());
    EXPECT_FALSE(mapButton->IsPulsing());
    // The fisher house's endless raid pulses it by hand.
    mapButton->StartAnimation();
    EXPECT_TRUE(Pulsing());
}

TEST_F(OpenGlobalMapButtonTest, AHiddenButtonStaysHiddenAndADestroyedOneLetsTheMapGo)
{
    map->available = true;
    StartButton();
    mapButton->Hide();
    // Opening and closing the map would normally refresh the button's view; after Hide() neither
    // may bring it back.
    map->ActivateMap();
    map->DeactivateMap();
    EXPECT_FALSE(root->ActiveInHierarchy());

    engine::Object::Destroy(root);
    // The destruction has to be carried out before the subscriptions are counted, hence the step.
    t->Step();
    EXPECT_EQ(map->Opened().Count(), 0);
    EXPECT_EQ(map->Closed().Count(), 0);
    EXPECT_EQ(map->BecameAvailableForPlayer().Count(), 0);
    // Raises Opened once more with the button gone; a handler left behind would now run on a
    // destroyed object.
    map->ActivateMap();
}

} // namespace QuorvaneTests
