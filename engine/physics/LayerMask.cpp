/*
 * Translates between layer names and bits through the settings of the current engine's physics
 * world, looked up again on each call.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

namespace
{
const PhysicsSettings& CurrentSettings()
{
    // Static, so the returned reference stays valid when there is no engine or no physics world.
    static const PhysicsSettings defaults;
    if (Engine* engine = Engine::CurrentOrNull())
        if (PhysicsWorld* world = engine->FindModule<PhysicsWorld>())
            return world->Settings();
    return defaults;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    return CurrentSettings().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer)
{
    return std::string(CurrentSettings().LayerToName(layer));
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    const PhysicsSettings& settings = CurrentSettings();
    int mask = 0;
    for (std::string_view name : names)
    {
        const int layer = settings.NameToLayer(name);
        if (layer < 0)
        {
            // The skip also keeps a negative index out of the shift below, which would be
            // undefined.
            Log::Warning("Layer mask names a layer that is not defined: '" + std::string(name) + "'");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
        mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::Reflect(FieldVisitor& visitor)
{
    visitor("value", value);
}

} // namespace engine
