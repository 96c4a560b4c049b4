/*
 * Answers static questions about the screen by asking the current engine's InputSystem on each
 * call. With no engine or no such module, a default-constructed ScreenInfo stands in, so callers
 * need no check of their own.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine
{

namespace
{
const InputSystem* System()
{
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindModule<InputSystem>() : nullptr;
}

const ScreenInfo DefaultScreen{};
} // namespace

const ScreenInfo& Screen::Info()
{
    const InputSystem* input = System();
    return input ? input->Screen() : DefaultScreen;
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
    // The fallback area covers the whole default screen from the origin.
    if (const InputSystem* input = System())
        return input->SafeArea();
    return Rect{0.0f, 0.0f, static_cast<float>(DefaultScreen.width), static_cast<float>(DefaultScreen.height)};
}

} // namespace engine
