/*
 * Gives the interaction tests a live scene and the means to fill it with wired interactions.
 * Recorders built by Recorder share the fixture's journal, so its order is the order in which
 * commands reached them, across objects. Entries hold a target, an id and parameters, and
 * SetEntries hands them to a sequence from MakeSequence. Fields are set directly, so they should
 * be in place before the first step or play that reads them.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/level/Interactions/Contracts/Interaction.h"
#include "game/level/Interactions/Contracts/InteractionActivationData.h"
#include "game/level/Interactions/SequenceInteraction.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Interactions::ActivationParameterData;
using Quorvane::Interactions::ActivationParameters;
using Quorvane::Interactions::Interaction;
using Quorvane::Interactions::InteractionActivationData;
using Quorvane::Interactions::InteractionInfo;
using Quorvane::Interactions::SequenceInteraction;

// Writes its object's name into the journal for every command it is given, whatever the id.
class RecordingInteraction final : public Interaction
{
public:
    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    void ActivateInteraction(int, ActivationParameters) override { journal->push_back(GetGameObject().Name()); }

    // Borrowed, and written to without a null check, so it must be set before the first command;
    // Recorder does this.
    std::vector<std::string>* journal = nullptr;

private:
    // Stays empty: the recorder accepts any id but lists none.
    std::vector<InteractionInfo> _interactions;
};

// A scene stepped in frames of a quarter second (exact in floats, so delays meet frames exactly).
class InteractionsTest : public ::testing::Test
{
protected:
    static constexpr float Frame = 0.25f;

    InteractionsTest()
    {
        // The scene is registered with an empty builder, so it holds just what a test adds. It
        // must be loaded before Scene() is used, which dereferences the active scene.
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine.SetFrameTime(Frame);
        journal.reserve(256);
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    RecordingInteraction& Recorder(const std::string& name)
    {
        auto& recorder = Scene().CreateGameObject(name).AddComponent<RecordingInteraction>();
        recorder.journal = &journal;
        return recorder;
    }

    static ActivationParameterData Float(float value)
    {
        ActivationParameterData parameter;
        parameter.FloatValue = value;
        return parameter;
    }

    // A null target is accepted, which lets a test build an entry that is wired wrongly.
    static InteractionActivationData Entry(Interaction* target, int id,
                                           std::vector<ActivationParameterData> parameters = {})
    {
        InteractionActivationData entry;
        entry.TargetInteraction = engine::Ref<Interaction>(target);
        entry.InteractionID = id;
        entry.Parameters = std::move(parameters);
        return entry;
    }

    // A sequence whose entries are given once it exists, so that they may name it.
    SequenceInteraction&
    MakeSequence(const std::string& name, bool canRestart = false,
                 Quorvane::Interactions::ActivationsCount count = Quorvane::Interactions::ActivationsCount::Once)
    {
        auto& sequence = Scene().CreateGameObject(name).AddComponent<SequenceInteraction>();
        SetField(sequence, "_canRestartWhilePlaying", canRestart);
        SetField(sequence, "_activationsCount", count);
        return sequence;
    }

    static void SetEntries(SequenceInteraction& sequence, std::vector<InteractionActivationData> entries)
    {
        SetField(sequence, "_sequence", std::move(entries));
    }

    // Declared before the journal, so it is destroyed after it; recorders must not write during
    // the engine's teardown.
    engine::testing::TestEngine engine;
    std::vector<std::string> journal;
};

} // namespace QuorvaneTests
