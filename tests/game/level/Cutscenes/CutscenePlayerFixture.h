/*
 * Runs a real cut-scene player against recording doubles, so that a test can compare the order of
 * its calls as plain text. The journal belongs to the fixture, and the camera, the input and both
 * bars hold a pointer to it, so their lines interleave in call order. The constructor gives each
 * double its journal before the player is constructed and initialised, then empties the journal.
 * What leaves no line there, such as canvases being switched, is read through State() and Hides().
 */
#pragma once

// The cut-scene player over doubles that write what they are asked into one journal: the camera rig, the player
// input and two letterbox bars. Beside them stand a real main canvas (a gameplay canvas, the tutorial hands, and the
// cut-scene canvas with its own canvas), the level's characters (the hero and two others, each with a health bar,
// the last one dead) and the ground arrows, whose object starts switched off.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/ui/Canvases/Contracts/CutsceneCanvasUI.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "game/ui/WorldWidgets/Contracts/HealthDisplay.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/characters/support/NeutralMovement.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubCameraController.h"
#include "tests/game/core/support/StubPlayerInput.h"

#include <string>
#include <vector>

namespace QuorvaneTests
{

using CutsceneJournal = std::vector<std::string>;

// A letterbox bar that only writes its shows and hides.
class JournalBar final : public Quorvane::Displayer::BaseDisplayer
{
public:
    // Replaces the base's set-up with a journal line; the base version is not called.
    void Initialize() override { journal->push_back(name + " initialised"); }
    // Must be set before the bar is initialised, shown or hidden, since each of these writes
    // through it without a check.
    CutsceneJournal* journal = nullptr;
    std::string name;

protected:
    void OnShowStarted() override { journal->push_back(name + " shown"); }
    void OnHideStarted() override { journal->push_back(name + " hidden"); }
    // The immediate hooks use other words than the started ones, so an expectation can tell "top
    // bar shown" from "top bar shown at once".
    void OnShowImmediate() override { journal->push_back(name + " shown at once"); }
    void OnHideImmediate() override { journal->push_back(name + " hidden at once"); }
};

// These overrides only write their line and do not call the stub's versions.
class JournalCamera final : public StubCameraController
{
public:
    void ActivateCutsceneCamera() override { journal->push_back("cut-scene camera"); }
    void MoveCutsceneCameraToCurrentActive() override { journal->push_back("cut-scene camera to the shown one"); }
    void FollowCharacterTarget(Quorvane::Characters::CharacterMovementBase& target, bool jumpImmediate) override
    {
        // The target is recognised by address. With the hero's movement and jumpImmediate true the
        // line reads "follow the hero at once"; another character and false give "follow someone
        // else blending".
        journal->push_back(std::string(&target == hero ? "follow the hero" : "follow someone else") +
                           (jumpImmediate ? " at once" : " blending"));
    }
    CutsceneJournal* journal = nullptr;
    // Holds the hero's movement component, not his Player, because that is what the camera is told
    // to follow. Left null, it matches no target and each line says "someone else".
    const Quorvane::Characters::CharacterMovementBase* hero = nullptr;
};

// Unlike the camera, this double passes each call on to the stub before writing, so the stub's own
// record stays current and State() can ask it whether input is enabled.
class JournalInput final : public StubPlayerInput
{
public:
    void AddInputBlocker(Quorvane::Characters::IInputBlockerSource& source) override
    {
        StubPlayerInput::AddInputBlocker(source);
        // Tells that a blocker was added, not what the input's state is afterwards; for that, use
        // State().
        journal->push_back("input blocked");
    }
    void RemoveInputBlocker(Quorvane::Characters::IInputBlockerSource& source) override
    {
        StubPlayerInput::RemoveInputBlocker(source);
        // Written on each removal, without looking at other sources that may still be registered.
        journal->push_back("input free");
    }
    void SetJoystickVisible(bool visible) override
    {
        StubPlayerInput::SetJoystickVisible(visible);
        journal->push_back(visible ? "joystick shown" : "joystick hidden");
    }
    CutsceneJournal* journal = nullptr;
};

class CutscenePlayerFixture : public ContentFixture
{
protected:
    using Character = Quorvane::Characters::Character;
    using DefaultTimelineCutscenesPlayer = Quorvane::Level::TimelineCutscenes::DefaultTimelineCutscenesPlayer;
    using TimelineCutscene = Quorvane::Level::Cutscenes::TimelineCutscene;

    CutscenePlayerFixture()
    {
        // The scene's builder adds nothing, so what stands in the scene is what this constructor
        // creates. The scene has to be registered and loaded before the active one is dereferenced
        // below.
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        engine::Scene& scene = *t->Scenes().ActiveScene();

        hero = &scene.CreateGameObject("Hero").AddComponent<Quorvane::Characters::Player>();
        // Kept in a member because the camera double later compares its follow targets with this
        // very component.
        heroMovement = &hero->GetGameObject().AddComponent<NeutralMovement>();
        SetField(*hero, "_movement", engine::Ref<Quorvane::Characters::CharacterMovementBase>(*heroMovement));
        villager = &scene.CreateGameObject("Villager").AddComponent<Character>();
        enemy = &scene.CreateGameObject("Enemy").AddComponent<Character>();
        // The cast gives the braced list a single element type; with a Player pointer beside two
        // Character pointers it would not compile. Each health is initialised before a bar is
        // registered with it.
        for (Character* character : {static_cast<Character*>(hero), villager, enemy})
        {
            character->Health().Initialize(*character);
            auto& bar = character->GetGameObject().AddComponent<Quorvane::UI::HealthDisplay>();
            character->Health().RegisterHealthDisplay(bar);
        }
        // Killed only after its bar is registered, so the dead character has a display too and
        // Hides() works for it as for the living.
        enemy->Health().Kill();
        auto& characters = scene.CreateGameObject("Characters").AddComponent<Quorvane::Characters::LevelCharacters>();
        SetField(characters, "_allCharacters",
                 std::vector<engine::Ref<Character>>{engine::Ref<Character>(static_cast<Character*>(hero)),
                                                     engine::Ref<Character>(villager), engine::Ref<Character>(enemy)});

        engine::GameObject& canvasRoot = scene.CreateGameObject("MainCanvas");
        canvasRoot.AddComponent<engine::RectTransform>();
        canvasRoot.AddComponent<engine::Canvas>();
        engine::GameObject& tutorial = engine::Instantiate(
            engine::AssetDatabase::Current().LoadPrefab("UI/TutorialCanvas"), &canvasRoot.GetTransform(), false);
        tutorialCanvas = tutorial.GetComponent<engine::Canvas>();
        engine::GameObject& barsObject = scene.CreateGameObject("CutsceneCanvas");
        barsObject.GetTransform().SetParent(&canvasRoot.GetTransform(), false);
        barsObject.AddComponent<engine::RectTransform>();
        // The bars have a canvas of their own below the main one, so it can be enabled or disabled
        // apart from the gameplay canvas, and State() reports the two separately.
        barsCanvas = &barsObject.AddComponent<engine::Canvas>();
        bars = &barsObject.AddComponent<Quorvane::UI::Cutscnes::CutsceneCanvasUI>();
        std::vector<engine::Ref<Quorvane::Displayer::BaseDisplayer>> barList;
        // The list's order is top bar, then bottom bar. Journal and name are filled in before a
        // bar enters the list, so no line can come from a bar without them.
        for (const char* name : {"top bar", "bottom bar"})
        {
            auto& bar = barsObject.AddComponent<JournalBar>();
            bar.journal = &journal;
            bar.name = name;
            barList.emplace_back(bar);
        }
        SetField(*bars, "_borderDisplayers", barList);
        mainCanvas = &canvasRoot.AddComponent<Quorvane::UI::MainCanvas>();
        SetField(*mainCanvas, "_tutorialCanvas",
                 engine::Ref<Quorvane::UI::Tutorial::TutorialCanvas>(
                     *tutorial.GetComponent<Quorvane::UI::Tutorial::TutorialCanvas>()));
        SetField(*mainCanvas, "_cutsceneCanvasUI", engine::Ref<Quorvane::UI::Cutscnes::CutsceneCanvasUI>(*bars));
        // Comes after both canvas references are set, so the main canvas is initialised with its
        // tutorial and cut-scene parts in place.
        mainCanvas->Initialize();

        engine::GameObject& arrowsObject = scene.CreateGameObject("ArrowPath");
        arrows = &arrowsObject.AddComponent<Quorvane::Environment::PointingArrows::ArrowPathVisualization>();
        // Starting switched off makes "arrows on" in State() a sign that something switched the
        // arrows on after set-up.
        arrowsObject.SetActive(false);

        engine::GameObject& services = scene.CreateGameObject("Level");
        camera = &services.AddComponent<JournalCamera>();
        // The doubles are wired before Construct and Initialize below, so a call made to them
        // during either already has a journal to write to.
        camera->journal = &journal;
        camera->hero = heroMovement;
        playerInput = &services.AddComponent<JournalInput>();
        playerInput->journal = &journal;
        playerInput->hero = hero;
        player = &services.AddComponent<DefaultTimelineCutscenesPlayer>();
        player->Construct(*playerInput, *camera, characters, *mainCanvas, *arrows);
        player->Initialize();
        // Drops whatever set-up wrote, such as a bar's "initialised", so a test's expected lines
        // start with its own first action.
        journal.clear();
    }

    // What the scene looks like, for the journal.
    std::string State() const
    {
        // The first three parts are always present; the bars' canvas is named only when off and
        // the arrows only when on. So "playing, input blocked, gameplay canvas off" also says that
        // the bars' canvas is on and the arrows are off.
        std::string state = player->IsPlayingCutscene() ? "playing" : "idle";
        state += playerInput->InputIsEnabled() ? ", input free" : ", input blocked";
        state += tutorialCanvas->Enabled() ? ", gameplay canvas on" : ", gameplay canvas off";
        state += barsCanvas->Enabled() ? "" : ", bars' canvas off";
        state += arrows->GetGameObject().ActiveSelf() ? ", arrows on" : "";
        return state;
    }
    static int Hides(const Character& character)
    {
        // Counts requests to hide, not whether the bar is visible. The character needs a
        // registered display, which the constructor gives to all three.
        return character.Health().RegisteredHealthDisplay()->HideRequestsCount();
    }

    CutsceneJournal journal;
    // The pointers from here on refer to components owned by the scene's objects; they must not be
    // used once a test has destroyed the object or unloaded the scene.
    Quorvane::Characters::Player* hero = nullptr;
    NeutralMovement* heroMovement = nullptr;
    Character* villager = nullptr;
    Character* enemy = nullptr;
    engine::Canvas* tutorialCanvas = nullptr;
    engine::Canvas* barsCanvas = nullptr;
    Quorvane::UI::Cutscnes::CutsceneCanvasUI* bars = nullptr;
    Quorvane::UI::MainCanvas* mainCanvas = nullptr;
    Quorvane::Environment::PointingArrows::ArrowPathVisualization* arrows = nullptr;
    JournalCamera* camera = nullptr;
    JournalInput* playerInput = nullptr;
    DefaultTimelineCutscenesPlayer* player = nullptr;
};

} // namespace QuorvaneTests
