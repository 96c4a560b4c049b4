#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

#include <string>

namespace Quorvane::Helpers
{

// A count-up timer whose passed time survives closing the game: stored as an int of whole passed seconds and a
// long of the UTC ticks of the last save, under the owner's keys, in the scene or the global scope.
class SaveableTimer
{
public:
    SaveableTimer(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, float targetTime, std::string passedTimeKey,
                  std::string lastSavedTimeKey, bool useSceneScope);
    SaveableTimer(const SaveableTimer&) = delete;
    SaveableTimer& operator=(const SaveableTimer&) = delete;

    void Update(float deltaTime);
    // Stored seconds plus the whole seconds since the last save; re-arms Finished.
    void LoadAndApplyData();
    void SaveData();
    void RemoveSavedData();

    bool IsFinished() const { return _passedTime >= _targetTime; }
    float TimeLeft() const { return _targetTime - _passedTime > 0.0f ? _targetTime - _passedTime : 0.0f; }
    float PassedTime() const { return _passedTime; }
    float TargetTime() const { return _targetTime; }

    engine::Event<> Finished;

    // Whole seconds, halves to the even neighbour, clamped to what an int holds.
    static int RoundPassedSeconds(float passedTime);

private:
    Core::SaveLoad::IScopeData& Scope() const;

    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    float _passedTime = 0.0f;
    float _targetTime;
    std::string _passedTimeKey;
    std::string _lastSavedTimeKey;
    bool _useSceneScope;
    bool _finishedInvoked = false;
};

} // namespace Quorvane::Helpers
