/*
 * Forwards each static call to the RenderSystem of the engine that is current at that moment, so
 * nothing is stored here and switching engines switches the answers.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine
{

Color RenderSettings::AmbientLight()
{
    return Engine::Current().Module<RenderSystem>().AmbientLight();
}
void RenderSettings::SetAmbientLight(const Color& color)
{
    Engine::Current().Module<RenderSystem>().SetAmbientLight(color);
}
Light* RenderSettings::Sun()
{
    return Engine::Current().Module<RenderSystem>().Sun();
}
void RenderSettings::SetSun(Light* light)
{
    Engine::Current().Module<RenderSystem>().SetSun(light);
}

} // namespace engine
