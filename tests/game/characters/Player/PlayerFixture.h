#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/Joystick.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "tests/game/characters/support/DirectionMovementRig.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// Binds whatever its callback binds, so that a test can put a stand-in service into ProjectServices.
class PlayerProjectBinder final : public Quorvane::Core::Binders::ServiceBinder<Quorvane::IProjectService>
{
public:
    template <class T, class I> void Bind(T& service) { BindAs<T, I>(service); }
    std::function<void(PlayerProjectBinder&)> bind;

protected:
    void BindServices() override { bind(*this); }
};

// The main camera as the input sees it: only its Euler angles matter.
class StubMainCamera final : public engine::Component, public Quorvane::CameraStuff::IMainCameraProvider
{
public:
    engine::Vector3 eulerAngles{0.0f};

    engine::Vector3 Position() const override { return GetTransform().Position(); }
    engine::Vector3 Forward() const override { return engine::Quat::Euler(eulerAngles) * engine::Vector3{0, 0, 1}; }
    engine::Quaternion Rotation() const override { return engine::Quat::Euler(eulerAngles); }
    engine::Vector3 EulerAngles() const override { return eulerAngles; }
    engine::Transform& MainTransform() const override { return GetTransform(); }
    engine::Camera& MainCamera() const override { throw std::logic_error("the stub camera has no engine camera"); }
    bool PointInCameraView(const engine::Vector3&) const override { return true; }
};

// Records what it is asked to play, as "<sound name>@x,z", and whether the point was on screen (always, here).
class RecordingAudioPlayer final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    Quorvane::Core::Sounds::GlobalSoundsContainer container;
    std::vector<std::string> played;

    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        return const_cast<Quorvane::Core::Sounds::GlobalSoundsContainer&>(container);
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    void PlaySound(const Quorvane::Core::Sounds::SoundData* sound) override { Record(sound); }
    bool TryPlaySoundIfVisible(const Quorvane::Core::Sounds::SoundData* sound, const engine::Vector3&) override
    {
        Record(sound);
        return true;
    }
    void PlaySoundOrDistant(const Quorvane::Core::Sounds::SoundData* sound, const Quorvane::Core::Sounds::SoundData*,
                            const engine::Vector3&) override
    {
        Record(sound);
    }
    void PlayClickSound(bool) override {}

private:
    void Record(const Quorvane::Core::Sounds::SoundData* sound)
    {
        played.push_back(sound ? sound->Name() : std::string("none"));
    }
};

// A headless engine with input (an 800 x 600 screen), the null renderer, the UI and physics, an empty active scene,
// and builders for the hero, the input canvas with its joystick, and project services.
class PlayerFixture : public ::testing::Test
{
protected:
    static constexpr float ScreenWidth = 800.0f;
    static constexpr float ScreenHeight = 600.0f;

    PlayerFixture()
        : input(t->AddModule<engine::InputSystem>(
              Settings(), nullptr,
              engine::ScreenInfo{static_cast<int>(ScreenWidth), static_cast<int>(ScreenHeight), 96.0f})),
          render(t->AddModule<engine::RenderSystem>(nullptr)), ui(t->AddModule<engine::UiSystem>(UiSettings())),
          driver(t.GetEngine())
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        t->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
    }
    ~PlayerFixture() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // The default axes, with the sticks' dead zone taken out so that a half-way stick reads 0.5.
    static engine::InputSettings Settings()
    {
        engine::InputSettings settings = engine::InputSettings::Defaults();
        for (engine::InputAxis& axis : settings.axes)
            if (axis.type == engine::InputAxisType::JoystickAxis)
                axis.deadZone = 0.0f;
        return settings;
    }

    static engine::UiSettings UiSettings()
    {
        engine::UiSettings settings;
        settings.defaultFontPath = QUORVANE_CONTENT_DIR "/fonts/DejaVuSans.ttf";
        return settings;
    }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    // A hero with a direction movement facing -x, constructed and initialised (his logic on).
    Quorvane::Characters::Player& MakePlayer()
    {
        engine::GameObject& root = Scene().CreateGameObject("Hero");
        auto& hero = root.AddComponent<Quorvane::Characters::Player>();
        const DirectionMovementRig rig = DirectionMovementRig::Fit(Scene(), hero, normalData, sprintData);
        movement = rig.movement;
        // Facing -x, so that the direction he starts with is none the input sends in these tests.
        rig.mesh->SetRotation(engine::Quat::Euler(0.0f, -90.0f, 0.0f));
        hero.Construct({}, {}, {}, {});
        hero.Initialize();
        return hero;
    }

    engine::RectTransform& Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size)
    {
        engine::GameObject& go = Scene().CreateGameObject(name, parent);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        go.AddComponent<engine::Image>();
        return rect;
    }

    // The input canvas: a screen canvas "InputCanvas" with a joystick of kind T on "Joystick", a rectangle taking
    // the screen's width from the bottom up to `areaTop` of its height; its ring "Background" (200 x 200, centred at
    // `ringCentre`) holds the knob "Handle" (80 x 80).
    template <class T>
    T& MakeJoystick(engine::Vector2 ringCentre = {200.0f, 150.0f}, bool withCanvas = true, float areaTop = 0.5f)
    {
        engine::GameObject& canvasObject = Scene().CreateGameObject("InputCanvas");
        canvasObject.AddComponent<engine::RectTransform>();
        if (withCanvas)
        {
            canvasObject.AddComponent<engine::Canvas>();
            canvasObject.AddComponent<engine::GraphicRaycaster>();
        }
        inputCanvas = &canvasObject.AddComponent<Quorvane::UI::InputCanvas>();
        engine::RectTransform& area =
            Rect("Joystick", &canvasObject.GetTransform(), {0.0f, 0.0f}, {1.0f, areaTop}, {0.0f, 0.0f}, {0.0f, 0.0f});
        // The ring anchored at the area's lower-left corner.
        engine::RectTransform& ring =
            Rect("Background", &area.GetTransform(), {0.0f, 0.0f}, {0.0f, 0.0f}, ringCentre, {200.0f, 200.0f});
        engine::RectTransform& knob =
            Rect("Handle", &ring.GetTransform(), {0.2f, 0.2f}, {0.2f, 0.2f}, {13.0f, 7.0f}, {80.0f, 80.0f});
        background = &ring;
        handle = &knob;
        T& joystick = area.GetGameObject().AddComponent<T>();
        SetField(joystick, "background", engine::Ref<engine::RectTransform>(ring));
        SetField(joystick, "handle", engine::Ref<engine::RectTransform>(knob));
        SetField(*inputCanvas, "_joystick", engine::Ref<Quorvane::Characters::Joystick>(joystick));
        return joystick;
    }

    // Lays the canvases out, so that rectangles stand where their anchors put them.
    void Layout() { t.Step(); }

    // Registers `service` under I in a new first ProjectServices.
    template <class I, class T> void BindProjectService(T& service)
    {
        engine::GameObject& project = t->Scenes().PersistentScene().CreateGameObject("Project");
        auto& locator = project.AddComponent<Quorvane::Core::ProjectServices>();
        auto& binder = project.AddComponent<PlayerProjectBinder>();
        binder.bind = [&service](PlayerProjectBinder& b) { b.Bind<T, I>(service); };
        using ProjectBinder = Quorvane::Core::Binders::ServiceBinder<Quorvane::IProjectService>;
        SetField(locator, "_serviceBinders",
                 std::vector<engine::Ref<ProjectBinder>>{engine::Ref<ProjectBinder>(binder)});
        locator.Initialize();
    }

    // A sound asset named `name`.
    Quorvane::Core::Sounds::SoundData& MakeSound(const std::string& name)
    {
        auto& sound = *_sounds.emplace_back(std::make_unique<Quorvane::Core::Sounds::SoundData>());
        sound.SetName(name);
        return sound;
    }

    // Before the engine, so that the assets outlive the scene that refers to them.
    Quorvane::Characters::MovementData normalData;
    Quorvane::Characters::MovementData sprintData;
    engine::testing::TestEngine t;
    engine::InputSystem& input;
    engine::RenderSystem& render;
    engine::UiSystem& ui;
    engine::UiDriver driver;
    Quorvane::Characters::CharacterDirectionMovement* movement = nullptr;
    Quorvane::UI::InputCanvas* inputCanvas = nullptr;
    engine::RectTransform* background = nullptr;
    engine::RectTransform* handle = nullptr;

private:
    std::vector<std::unique_ptr<Quorvane::Core::Sounds::SoundData>> _sounds;
};

} // namespace QuorvaneTests
