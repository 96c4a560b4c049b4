#pragma once

#include <string>

namespace engine
{

// What the game asks of the running application.
class Application
{
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Asks the run loop to stop after this frame; components hear OnApplicationQuit first.
    static void Quit();
    static bool IsQuitting();
    // The folder where the preferences store and the game's files live; a setting passed down from app/.
    static const std::string& PersistentDataPath();
    static bool IsEditor() { return false; }
    static bool IsHeadless();
    static const std::string& Version();
};

} // namespace engine
