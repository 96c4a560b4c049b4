/*
 * Forwards each call to whichever engine is current at that moment and keeps no state of its own.
 * With no engine running, Engine::Current throws std::logic_error, so these calls need a live
 * engine.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine
{

int Application::TargetFrameRate()
{
    return Engine::Current().TargetFrameRate();
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    Engine::Current().SetTargetFrameRate(framesPerSecond);
}
void Application::Quit()
{
    Engine::Current().RequestQuit();
}
bool Application::IsQuitting()
{
    return Engine::Current().IsQuitting();
}
const std::string& Application::PersistentDataPath()
{
    return Engine::Current().Settings().persistentDataPath;
}
bool Application::IsHeadless()
{
    return Engine::Current().Settings().headless;
}
const std::string& Application::Version()
{
    return Engine::Current().Settings().version;
}

} // namespace engine
