#pragma once

namespace Quorvane::Core
{

// Game-wide state every component may read. IsUnloadingScene is true while the old scene is torn down during a
// scene change (and for good once the application quits): components then skip the work they would do when
// switched off during play.
class GlobalGameData
{
public:
    static bool IsUnloadingScene() { return _isUnloadingScene; }
    static void SetIsUnloadingScene(bool isUnloadingScene) { _isUnloadingScene = isUnloadingScene; }

private:
    inline static bool _isUnloadingScene = false;
};

} // namespace Quorvane::Core
