#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/DialogVisualsData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"
#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/RecordingAudioPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

// The scene's bubble service from the game's bubble prefab, over a camera that sees everything and an audio player
// that writes down what it plays. Visuals: the player cream with his own sound, workers blue and silent, enemies
// without an entry (the default sound).
class BubblesFixture : public ContentFixture
{
protected:
    using DialogData = Quorvane::Dialogs::DialogData;
    using DialogPlayer = Quorvane::UI::SpeechBubbles::DialogPlayer;
    using DialogSpeaker = Quorvane::Dialogs::DialogSpeaker;
    using DialogVisualsData = Quorvane::Dialogs::DialogVisualsData;
    using SoundData = Quorvane::Core::Sounds::SoundData;
    using SpeechBubble = Quorvane::UI::SpeechBubbles::SpeechBubble;
    using SpeechBubblesCreatorPooled = Quorvane::UI::SpeechBubbles::SpeechBubblesCreatorPooled;

    // Tints reach the visuals unchanged, so a test can compare a bubble's background with them
    // exactly.
    static constexpr engine::Color Cream{1.0f, 0.95f, 0.8f, 1.0f};
    static constexpr engine::Color Blue{0.7f, 0.8f, 1.0f, 1.0f};

    // The order matters: visuals first, then an active scene to hold the objects, then the
    // creator's fields, Construct and Initialize last.
    BubblesFixture()
    {
        // Enemies are left out of this map on purpose of the setup: a missing entry and an entry
        // with a null sound are different cases.
        engine::SerializableMap<DialogSpeaker, DialogVisualsData::DialogData> entries;
        entries.Add(DialogSpeaker::Player, {Cream, engine::Ref<SoundData>(*playerSound)});
        entries.Add(DialogSpeaker::Worker, {Blue, nullptr});
        SetField(*visuals, "_defaulSound", engine::Ref<SoundData>(*defaultSound));
        SetField(*visuals, "_dialogsData", entries);

        // The registered scene builds nothing itself, so it holds just what the fixture and the
        // test add.
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
        engine::GameObject& rig = Scene().CreateGameObject("Rig");
        camera = &rig.AddComponent<EngineCameraProvider>();
        camera->camera = engine::Ref<engine::Camera>(rig.AddComponent<engine::Camera>());
        // The components square to 0.9216 + 0.0784 = 1. The rotation has to be of unit length,
        // because a test compares it with the bubble's through a dot product.
        rig.GetTransform().SetPositionAndRotation({0.0f, 5.0f, -10.0f}, engine::Quaternion{0.96f, 0.28f, 0.0f, 0.0f});
        audio = &Scene().CreateGameObject("Audio").AddComponent<RecordingAudioPlayer>();
        creator = &Scene().CreateGameObject("Bubbles").AddComponent<SpeechBubblesCreatorPooled>();
        // Both references must be set before Initialize, which throws a ConfigurationError when
        // either is missing.
        SetField(*creator, "_bubbleTemplate", engine::Ref<SpeechBubble>(Template()));
        SetField(*creator, "_dialogVisualsData", engine::Ref<DialogVisualsData>(*visuals));
        creator->Construct(*camera, *audio);
        creator->Initialize();
    }

    // The scene goes before the dialogs and visuals it shows.
    ~BubblesFixture() override { t->Scenes().UnloadAll(); }

    // Needs a loaded scene, since the active one is dereferenced unchecked.
    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    // Gives the component on the loaded prefab, not one standing in the scene.
    static SpeechBubble* Template()
    {
        return engine::AssetDatabase::Current().LoadPrefab("UI/SpeechBubble").GetComponent<SpeechBubble>();
    }

    // A dialog made as content would make it.
    std::unique_ptr<DialogData> MakeDialog(const std::string& name, DialogSpeaker speaker,
                                           std::vector<std::string> lines, float waitTimeBeforeHide = 3.0f)
    {
        // The caller owns the dialog and must keep it while a bubble shows it: the bubble's
        // CurrentDialog points to this very object.
        auto dialog = std::make_unique<DialogData>();
        dialog->SetName(name);
        SetField(*dialog, "_speaker", speaker);
        SetField(*dialog, "_messages", std::move(lines));
        SetField(*dialog, "_waitTimeBeforeHide", waitTimeBeforeHide);
        return dialog;
    }

    // A speaker standing at the point, as characters make theirs.
    struct Speaker
    {
        // The scene owns the node, while the dialog player goes with this struct, so a test can
        // end either one first.
        engine::GameObject* object = nullptr;
        std::unique_ptr<DialogPlayer> player;
    };
    Speaker MakeSpeaker(const std::string& name, const engine::Vector3& position = engine::Vector3{0.0f})
    {
        // The player sits on the heap, so its address stays the same when the struct is moved to
        // the caller.
        Speaker speaker;
        speaker.object = &Scene().CreateGameObject(name);
        speaker.object->GetTransform().SetPosition(position);
        speaker.player = std::make_unique<DialogPlayer>(speaker.object->GetTransform(), engine::Vector3{0.0f}, 1.0f);
        return speaker;
    }

    // The prefab must carry a Text below its root, as the result is dereferenced unchecked.
    static std::string Label(const SpeechBubble& bubble)
    {
        return bubble.GetGameObject().GetComponentInChildren<engine::Text>(true)->GetText();
    }
    static engine::Color Background(const SpeechBubble& bubble)
    {
        return bubble.GetGameObject().GetComponentInChildren<engine::Image>(true)->GetColor();
    }

    // Declared before the engine: the scene refers to them until it goes.
    std::unique_ptr<SoundData> playerSound = std::make_unique<SoundData>();
    std::unique_ptr<SoundData> defaultSound = std::make_unique<SoundData>();
    std::unique_ptr<DialogVisualsData> visuals = std::make_unique<DialogVisualsData>();
    EngineCameraProvider* camera = nullptr;
    RecordingAudioPlayer* audio = nullptr;
    SpeechBubblesCreatorPooled* creator = nullptr;
};

} // namespace QuorvaneTests
