/*
 * Builds a small level in which cut-scene providers can make real characters, and records what
 * those characters cause. The constructor loads the floor, binds the services and subscribes to
 * the creator, so that a character made later through it lands in created. A test then takes a
 * prefab with Template, puts a provider in the scene with Place, sets its fields, and asks for the
 * character. The recorders belong to the scene, and the destructor unloads it while the fixture's
 * own members are still alive.
 */
#pragma once

// A flat walkable floor over the game's content with the level's real characters creator, a particles player, hand
// weapons and speech bubbles that only write down what they are asked, and providers placed at (3, 0, 4) facing +x.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/combat/support/CombatStuffFakes.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"

#include <string>
#include <vector>

namespace QuorvaneTests
{

// Writes down each dialog asked for and over whom.
class RecordingBubbles final : public engine::Component, public Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator
{
public:
    int ShownBubblesCount() const override { return static_cast<int>(shown.size()); }
    // Requests through this overload are not recorded; a test sees just those made for a speaker
    // below.
    Quorvane::UI::SpeechBubbles::SpeechBubble* CreateSpeechBubble(const Quorvane::Dialogs::DialogData&,
                                                                  Quorvane::UI::SpeechBubbles::DialogPlayer&) override
    {
        return nullptr;
    }
    Quorvane::UI::SpeechBubbles::SpeechBubble*
    CreateSpeechBubble(const Quorvane::Dialogs::DialogData& dialog,
                       Quorvane::UI::SpeechBubbles::IDialogPlayerProvider& speaker) override
    {
        // Keeps addresses, not copies, so the dialog and the speaker must still exist when a test
        // follows them.
        shown.push_back({&dialog, &speaker});
        return nullptr;
    }
    struct Shown
    {
        const Quorvane::Dialogs::DialogData* dialog;
        Quorvane::UI::SpeechBubbles::IDialogPlayerProvider* speaker;
    };
    // In order of request. It grows until a test clears it.
    std::vector<Shown> shown;
};

class CutsceneCharactersFixture : public ContentFixture
{
protected:
    using Character = Quorvane::Characters::Character;

    CutsceneCharactersFixture()
    {
        // Box and walkable source have the same size and centre. With a height of 0.1 around y =
        // -0.05 the top lies at y = 0, where the tests place things, and the floor reaches 40
        // units from the origin along x and z.
        const std::string json = R"({"objects": [
  {"name": "Ground", "layer": "Static", "components": [
    {"type": "BoxCollider", "fields": {"_size": [80, 0.1, 80], "_center": [0, -0.05, 0]}},
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": true, "_center": [0, -0.05, 0], "_size": [80, 0.1, 80]}}]}
]})";
        engine::Scene& scene = t.LoadSceneFromJson(json, "Cutscenes", "Cutscenes.json");
        auto& project = scene.CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        // Initialized before the first BindAs, as the level's services are below.
        project.Initialize();
        audio = &scene.CreateGameObject("Audio").AddComponent<RecordingAudioPlayer>();
        project.BindAs<RecordingAudioPlayer, Quorvane::Audio::IGlobalAudioPlayer>(*audio);
        level = &scene.CreateGameObject("Level").AddComponent<Quorvane::Core::LevelServices>();
        level->Initialize();
        creator = &scene.CreateGameObject("Creator").AddComponent<Quorvane::Characters::DefaultCharactersCreator>();
        creator->Construct({}, {}, {}, {});
        // Subscribed before any provider exists, so no creation is missed. The handler holds the
        // fixture itself.
        creator->CreatedNewCharacter().Subscribe([this](Character& made) { created.push_back(&made); });
        level->BindAs<Quorvane::Characters::DefaultCharactersCreator, Quorvane::Characters::ICharactersCreator>(
            *creator);
        particles = &scene.CreateGameObject("Particles").AddComponent<RecordingParticles>();
        level->BindAs<RecordingParticles, Quorvane::VFX::IInstancedParticlesPlayer>(*particles);
        bubbles = &scene.CreateGameObject("Bubbles").AddComponent<RecordingBubbles>();
        level->BindAs<RecordingBubbles, Quorvane::UI::SpeechBubbles::ISpeechBubbleCreator>(*bubbles);
        // The navigation mesh is built in the first frame.
        t.Step();
    }
    ~CutsceneCharactersFixture() override
    {
        // The flag is raised for the unload so that code run by it can tell the end of a scene
        // from a destruction during play. It is global and outlives the fixture, so it must be
        // lowered again for the next test.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        t->Scenes().UnloadAll();
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
    }

    // A provider's object at (3, 0, 4), turned to face +x.
    template <class T> T& Place(const char* name)
    {
        engine::GameObject& object = t->Scenes().ActiveScene()->CreateGameObject(name);
        // Position and rotation are set before the component is added, so it starts out at its
        // final place.
        object.GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, 4.0f});
        object.GetTransform().SetRotation(engine::Quat::Euler(engine::Vector3{0.0f, 90.0f, 0.0f}));
        return object.AddComponent<T>();
    }
    static engine::Ref<Character> Template(const char* prefab)
    {
        // Refers to the Character on the loaded prefab itself, not to a copy, so a field set
        // through it changes the template. The prefab must have a Character on its top object, as
        // the result is dereferenced unchecked.
        return engine::Ref<Character>(*engine::AssetDatabase::Current().LoadPrefab(prefab).GetComponent<Character>());
    }

    // These pointers own nothing: the components belong to the scene and are gone once it is
    // unloaded.
    RecordingAudioPlayer* audio = nullptr;
    Quorvane::Core::LevelServices* level = nullptr;
    Quorvane::Characters::DefaultCharactersCreator* creator = nullptr;
    RecordingParticles* particles = nullptr;
    RecordingBubbles* bubbles = nullptr;
    // Characters in the order they were made. Destroyed ones are not taken out, so tests that
    // count afresh clear it first.
    std::vector<Character*> created;
};

} // namespace QuorvaneTests
