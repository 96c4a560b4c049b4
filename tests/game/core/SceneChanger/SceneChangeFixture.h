#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/SceneChanger/SceneChanger.h"
#include "game/core/SceneChanger/TransitionUI.h"
#include "game/ui/Transitions/Contracts/BaseSceneFaderAnimation.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace QuorvaneTests
{

// A fader whose fades take a set number of frames; with 0 a fade ends inside Show or Hide. Every fade runs to
// its end on its own, so a fade-out started before a new fade-in still calls back late, as a slow tween would.
class FramesFader final : public Quorvane::UI::Transitions::BaseSceneFaderAnimation
{
public:
    int fadeFrames = 3;
    std::vector<std::string>* journal = nullptr;
    std::shared_ptr<const engine::AsyncOperation> loadOperation;
    float shownProgress = -1.0f;
    std::vector<float> progressShown; // one value a frame while a load is set
    int showsStarted = 0;
    int hidesStarted = 0;

    void Initialize() override { Note("Initialize"); }
    void Hide(Callback callback) override
    {
        ++hidesStarted;
        Start(std::move(callback));
    }
    void HideImmediately() override
    {
        Note("HideImmediately");
        _fades.clear();
    }
    void Show(Callback callback) override
    {
        ++showsStarted;
        Start(std::move(callback));
    }
    void ShowImmediately() override { _fades.clear(); }
    void SetLoadingData(std::shared_ptr<const engine::AsyncOperation> operation) override
    {
        loadOperation = std::move(operation);
    }
    void ResetLoadingData() override
    {
        loadOperation.reset();
        shownProgress = 0.0f;
    }
    void ClearLoadingData() override { loadOperation.reset(); }
    bool IsFading() const { return !_fades.empty(); }

protected:
    void Update() override
    {
        if (loadOperation)
        {
            shownProgress = loadOperation->Progress();
            progressShown.push_back(shownProgress);
        }
        // A callback may start another fade: take the finished ones out first.
        std::vector<Callback> finished;
        for (auto it = _fades.begin(); it != _fades.end();)
        {
            if (--it->framesLeft > 0)
            {
                ++it;
                continue;
            }
            finished.push_back(std::move(it->callback));
            it = _fades.erase(it);
        }
        for (const Callback& callback : finished)
            RunCallback(callback, this);
    }

private:
    struct Fade
    {
        int framesLeft;
        Callback callback;
    };

    void Start(Callback callback)
    {
        if (fadeFrames <= 0)
        {
            RunCallback(callback, this);
            return;
        }
        _fades.push_back(Fade{fadeFrames, std::move(callback)});
    }
    void Note(const char* what)
    {
        if (journal)
            journal->push_back(GetGameObject().Name() + " " + what);
    }

    std::vector<Fade> _fades;
};

// Notes in the journal when its scene's objects are created and destroyed, with what it could see then.
class SceneProbe final : public engine::Component
{
public:
    std::function<std::string()> describe;
    std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override { Note("created"); }
    void OnDestroy() override { Note("destroyed"); }

private:
    void Note(const char* what)
    {
        if (journal)
            journal->push_back(GetGameObject().GetScene()->Name() + " " + what + (describe ? " " + describe() : ""));
    }
};

inline std::string NameOf(const engine::Ref<Quorvane::Core::SceneData>& scene)
{
    return scene ? scene->SceneName() : std::string("-");
}

// The project services of a scene change, wired as the project binder wires them, with recorders standing for
// the services that listen to the changes (analytics, the interstitial player, idle income, the world map).
// Scenes "Boot", "MainCity", "Sawmill" are in the catalogue; "Sandbox" is an engine scene that isn't.
class SceneChangeTest : public ::testing::Test
{
protected:
    SceneChangeTest()
    {
        DescribeScene(noneScene, "NONE", "none");
        DescribeScene(bootScene, "Boot", "boot");
        DescribeScene(city, "MainCity", "city");
        DescribeScene(sawmill, "Sawmill", "sawmill");
        using SceneRef = engine::Ref<Quorvane::Core::SceneData>;
        SetField(catalogue, "_noneScene", SceneRef(noneScene));
        SetField(catalogue, "_bootScene", SceneRef(bootScene));
        SetField(catalogue, "_mainCity", SceneRef(city));
        SetField(catalogue, "_allGameScenes",
                 std::vector<SceneRef>{SceneRef(bootScene), SceneRef(city), SceneRef(sawmill)});
        for (const char* name : {"Boot", "MainCity", "Sawmill", "Sandbox"})
            t->Scenes().RegisterScene(name,
                                      [this](engine::Scene& scene)
                                      {
                                          auto& probe = scene.CreateGameObject("Probe").AddComponent<SceneProbe>();
                                          probe.journal = &journal;
                                          probe.describe = [this] { return Flags(); };
                                      });
    }

    // Scenes go while everything that listens to them is still there.
    ~SceneChangeTest() override { t->Scenes().UnloadAll(); }

    // Loads the first scene as the engine does at start, then sets the project services up in their order.
    void Boot(const char* firstScene = "Boot", int fadeFrames = 3)
    {
        t.LoadScene(firstScene);
        engine::Scene& persistent = t->Scenes().PersistentScene();
        auto& overlayObject = persistent.CreateGameObject("TransitionUI");
        auto& transitionUI = overlayObject.AddComponent<Quorvane::Core::TransitionUI>();
        mainFader = MakeFader(persistent, overlayObject, "MainFader", fadeFrames);
        blackFader = MakeFader(persistent, overlayObject, "BlackFader", fadeFrames);
        using FaderRef = engine::Ref<Quorvane::UI::Transitions::BaseSceneFaderAnimation>;
        SetField(transitionUI, "_mainFadeAnimation", FaderRef(mainFader.Get()));
        SetField(transitionUI, "_simpleBlackFadeAnimation", FaderRef(blackFader.Get()));
        overlay = engine::Ref<Quorvane::Core::TransitionUI>(transitionUI);

        changer = std::make_unique<Quorvane::Core::SceneChanger>(catalogue, transitionUI);
        gameData = std::make_unique<Quorvane::Core::GlobalGameData>(*changer);

        changer->SceneLoaded().Subscribe([this](const Quorvane::Core::SceneData& s) { Note("analytics loaded", s); });
        changer->StartedLoadingScene().Subscribe([this](const Quorvane::Core::SceneData& s)
                                                 { Note("interstitial started", s, SavedFlags()); });
        changer->Initialize();
        auto& saveSystem =
            persistent.CreateGameObject("SaveLoad").AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        saveSystem.Construct(*changer);
        saveSystem.Initialize();
        save = engine::Ref<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>(saveSystem);
        changer->StartedLoadingScene().Subscribe([this](const Quorvane::Core::SceneData& s)
                                                 { Note("income started", s, SavedFlags()); });
        changer->SceneLoaded().Subscribe([this](const Quorvane::Core::SceneData& s) { Note("income loaded", s); });
        transitionUI.Initialize();
        gameData->Initialize();
        changer->RequestedToLoadNewScene().Subscribe([this](const Quorvane::Core::SceneData& s)
                                                     { Note("map requested", s, Flags()); });
        changer->StartedLoadingScene().Subscribe([this](const Quorvane::Core::SceneData& s)
                                                 { Note("map started", s, Flags()); });
        changer->SceneUnloaded().Subscribe([this](const Quorvane::Core::SceneData& s)
                                           { Note("map unloaded", s, Flags()); });
        changer->SceneLoaded().Subscribe([this](const Quorvane::Core::SceneData& s)
                                         { Note("map loaded", s, Flags()); });
        journal.clear();
    }

    // What a listener can see of the change.
    std::string Flags() const
    {
        if (!changer)
            return "before the scene changer";
        return "unloading=" + std::to_string(Quorvane::Core::GlobalGameData::IsUnloadingScene()) +
               " loading=" + std::to_string(changer->IsLoadingScene()) +
               " previous=" + NameOf(changer->PreviousScene()) + " current=" + NameOf(changer->CurrentScene()) +
               " exit=" + std::to_string(changer->PreviousSceneExitIndex());
    }

    // Whether the global "coins" reached the store, and what the scene scope holds under "visits".
    std::string SavedFlags() const
    {
        const bool saved = engine::PlayerPrefs::GetString("GLOBAL_INT_DATA").find("coins") != std::string::npos;
        return "saved=" + std::to_string(saved) + " visits=" + std::to_string(save->SceneScope().GetInt("visits", 0));
    }

    void Note(const std::string& what, const Quorvane::Core::SceneData& scene, const std::string& flags = {})
    {
        journal.push_back(what + " " + scene.SceneName() + (flags.empty() ? "" : " " + flags));
    }

    // Steps until the change has completed and the overlay is off; false when that takes too long.
    bool StepUntilSettled(int maxFrames = 120)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (!changer->IsLoadingScene() && !overlay->GetGameObject().ActiveSelf())
                return true;
            t.Step();
        }
        return false;
    }

    // Steps until `done` holds; false when that takes too long.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 120)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            t.Step();
        return done();
    }

    int CountJournal(const std::string& entryStart) const
    {
        int count = 0;
        for (const std::string& entry : journal)
            if (entry.rfind(entryStart, 0) == 0)
                ++count;
        return count;
    }

    std::string Journal() const
    {
        std::string out;
        for (const std::string& entry : journal)
            out += entry + "\n";
        return out;
    }

    bool OverlayActive() const { return overlay->GetGameObject().ActiveSelf(); }

    engine::testing::TestEngine t; // first: everything below goes before the engine
    std::vector<std::string> journal;
    Quorvane::Core::SceneData noneScene, bootScene, city, sawmill;
    Quorvane::Core::AllGameScenesDataContainer catalogue;
    engine::Ref<Quorvane::Core::TransitionUI> overlay;
    engine::Ref<FramesFader> mainFader, blackFader;
    engine::Ref<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem> save;
    std::unique_ptr<Quorvane::Core::SceneChanger> changer;
    std::unique_ptr<Quorvane::Core::GlobalGameData> gameData;

private:
    engine::Ref<FramesFader> MakeFader(engine::Scene& persistent, engine::GameObject& overlayObject, const char* name,
                                       int fadeFrames)
    {
        auto& fader = persistent.CreateGameObject(name, &overlayObject.GetTransform()).AddComponent<FramesFader>();
        fader.fadeFrames = fadeFrames;
        fader.journal = &journal;
        return engine::Ref<FramesFader>(fader);
    }
};

} // namespace QuorvaneTests
