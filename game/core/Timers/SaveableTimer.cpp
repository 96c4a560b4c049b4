/*
 * Counts time up from the deltas its owner passes in, raises Finished once the target is reached,
 * and carries the passed time across sessions through two saved values. Saving writes the rounded
 * seconds together with the current time; loading adds the time since that save to the stored
 * seconds. The two values mean something only as a pair, so saving and removing handle both in one
 * scope.
 */
#include "game/core/Timers/SaveableTimer.h"

#include "engine/core/Log.h"
#include "game/core/Helpers/TimeUtilities.h"

#include <cmath>
#include <limits>

namespace Quorvane::Helpers
{

SaveableTimer::SaveableTimer(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem, float targetTime,
                             std::string passedTimeKey, std::string lastSavedTimeKey, bool useSceneScope)
    : _saveLoadSystem(saveLoadSystem), _targetTime(targetTime), _passedTimeKey(std::move(passedTimeKey)),
      _lastSavedTimeKey(std::move(lastSavedTimeKey)), _useSceneScope(useSceneScope)
{
}

// Looked up at every call, so that a scene-scope timer works on the scope of the scene current at that time.
Core::SaveLoad::IScopeData& SaveableTimer::Scope() const
{
    Core::SaveLoad::ISaveLoadSystem& system = *_saveLoadSystem;
    return _useSceneScope ? system.SceneScope() : system.GlobalScope();
}

void SaveableTimer::Update(float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime >= _targetTime && !_finishedInvoked)
    {
        // Set before the raise, so that a handler calling LoadAndApplyData leaves the timer
        // re-armed instead of having the flag overwritten afterwards.
        _finishedInvoked = true;
        Finished.Raise();
    }
}

int SaveableTimer::RoundPassedSeconds(float passedTime)
{
    // 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::nearbyint(passedTime); // the default rounding mode: halves to even
    // Written as a negated comparison so that NaN, which fails any ordering, lands here too and
    // yields 0.
    if (!(rounded > static_cast<float>(std::numeric_limits<int>::min())))
        return std::isnan(rounded) ? 0 : std::numeric_limits<int>::min();
    // The largest int becomes 2147483648 as a float, one more than an int holds, so equality has
    // to be clamped as well.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

void SaveableTimer::SaveData()
{
    Core::SaveLoad::IScopeData& scope = Scope();
    scope.SaveLong(_lastSavedTimeKey, TimeUtilities::CurrentTimeLong());
    scope.SaveInt(_passedTimeKey, RoundPassedSeconds(_passedTime));
}

void SaveableTimer::LoadAndApplyData()
{
    Core::SaveLoad::IScopeData& scope = Scope();
    const std::int64_t now = TimeUtilities::CurrentTimeLong();
    // With no save yet the current time stands in, so no time away is counted.
    const std::int64_t lastSaved = scope.GetLong(_lastSavedTimeKey, now);
    const int offlineSeconds = TimeUtilities::PassedTimeSince(lastSaved);
    const int storedSeconds = scope.GetInt(_passedTimeKey, 0);
    _passedTime = static_cast<float>(storedSeconds) + static_cast<float>(offlineSeconds);
    // Loading raises nothing itself. With 50 stored seconds, 30 away and a target of 60,
    // IsFinished is true at once, but Finished waits for the next Update.
    _finishedInvoked = false;
}

void SaveableTimer::RemoveSavedData()
{
    Core::SaveLoad::IScopeData& scope = Scope();
    scope.RemoveLong(_lastSavedTimeKey);
    scope.RemoveInt(_passedTimeKey);
}

} // namespace Quorvane::Helpers
