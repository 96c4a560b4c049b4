/*
 * Answers screen queries through Info(), which looks the engine up at each call, so a change of
 * engine or screen size shows in the next call.
 */
#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
const ScreenInfo DefaultScreen{};
} // namespace

const ScreenInfo& Screen::Info()
{
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->ScreenState() : DefaultScreen;
}

int Screen::Width()
{
    return Info().width;
}
int Screen::Height()
{
    return Info().height;
}
float Screen::Dpi()
{
    return Info().dpi;
}

Rect Screen::SafeArea()
{
    return Info().UsableArea();
}

} // namespace engine
