/*
 * Gives the audio tests a running engine whose sound output goes to a null backend that records
 * plays. The constructor sets up types, audio module and scene in that order; derived fixtures
 * then build clips, sounds and sources with the helpers. Clips and sounds are owned here, so tests
 * hold plain references to them.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Audio::Tests
{

// An engine with audio on the null backend, one scene, and sounds made to order (fixed pitch).
class AudioFixture : public ::testing::Test
{
protected:
    AudioFixture()
    {
        engine::RegisterEngineTypes(engine->Components());
        auto backendOwner = std::make_unique<engine::NullAudioBackend>();
        // Taken before the move, which leaves backendOwner empty; the audio system owns the
        // backend from then on and this pointer only looks at it.
        backend = backendOwner.get();
        engine->AddModule<engine::AudioSystem>(std::move(backendOwner));
        // The scene is empty and has to be registered under its name before LoadScene can find it.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    engine::AudioClip& Clip(const std::string& name, float seconds = 10.0f)
    {
        const int rate = 8000;
        // Mono samples of a constant value: 0.1 s at a rate of 8000 gives 800 of them, which sets
        // how long the clip plays.
        clips.push_back(engine::AudioClip::FromPcm(name, rate, 1,
                                                   std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.1f)));
        return *clips.back();
    }

    // Without a clip when `clip` is null.
    Core::Sounds::SoundData& Sound(engine::AudioClip* clip, float volume = 1.0f, bool loop = false)
    {
        sounds.push_back(std::make_unique<Core::Sounds::SoundData>());
        Core::Sounds::SoundData& sound = *sounds.back();
        QuorvaneTests::SetField(sound, "_audioClip", engine::Ref<engine::AudioClip>(clip));
        QuorvaneTests::SetField(sound, "_volume", volume);
        QuorvaneTests::SetField(sound, "_loop", loop);
        QuorvaneTests::SetField(sound, "_pitchRange", engine::Vector2{1.0f, 1.0f});
        return sound;
    }

    engine::AudioSource& Source(const char* name)
    {
        auto& source = Scene().CreateGameObject(name).AddComponent<engine::AudioSource>();
        // Keeps a new source from starting by itself, which would upset the play counts.
        source.SetPlayOnAwake(false);
        return source;
    }

    engine::testing::TestEngine engine;
    engine::NullAudioBackend* backend = nullptr;
    // Held by unique_ptr, so the references given out stay valid when the vector grows.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    std::vector<std::unique_ptr<Core::Sounds::SoundData>> sounds;
};

} // namespace Quorvane::Audio::Tests
