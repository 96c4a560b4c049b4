/*
 * Keeps a light registered with the RenderSystem while it is enabled, and exposes its type, colour
 * and intensity to field visitors.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

template <> struct EnumNames<LightType>
{
    static constexpr std::array values{EnumValue{"Spot", 0}, EnumValue{"Directional", 1}, EnumValue{"Point", 2}};
};

void Light::OnEnable()
{
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Register(*this);
}

void Light::OnDisable()
{
    // FindModule can give null, so a light also works in an engine that has no renderer.
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->Unregister(*this);
}

void Light::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_type", _type);
    v("_color", _color);
    v("_intensity", _intensity);
}

} // namespace engine
