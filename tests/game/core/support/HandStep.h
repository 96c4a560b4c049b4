/*
 * Gives a progression a step that a test finishes by calling CompleteTarget, which marks it opened
 * and then announces the completion. The saving, loading and activation hooks do nothing, so
 * `opened` is the one piece of state it adds and nothing of it is written to a save.
 */
#pragma once

#include "game/level/Progression/Contracts/ProgressTarget.h"

#include <string>

namespace QuorvaneTests
{

// A progression step completed, or made active, by the test's own hand.
class HandStep final : public Quorvane::Level::Progression::ProgressTarget
{
public:
    bool IsOpened() const override { return opened; }
    engine::Vector3 LookShowPosition() const override { return {}; }
    bool CanSafelySkip() const override { return true; }
    Quorvane::Progression::MissionData* Mission() const override { return nullptr; }
    std::string EventContext() const override { return "hand_step"; }
    Quorvane::Core::SaveLoad::UniqueObjectData* UniqueObjectData() const override { return nullptr; }
    void LoadSavedData(Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void SaveAllData(Quorvane::Core::SaveLoad::ISaveLoadSystem&) override {}
    void OpenFromLoadedData() override {}
    void CompleteTarget() override
    {
        // Set before the announcement, so a listener that asks IsOpened while handling it already
        // gets true.
        opened = true;
        InvokeCompleted();
    }

    // Setting it directly makes the step count as opened without announcing a completion.
    bool opened = false;

protected:
    void OnConstructed(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>,
                       Quorvane::Progression::LevelProgression&,
                       engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>) override
    {
    }
    void OnInitialized() override {}
    void OnBecameActiveTarget() override {}
};

} // namespace QuorvaneTests
