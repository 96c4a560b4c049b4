/*
 * Hands out placed arrows from a stack pool that is built once, by Initialize or by the first
 * CreateArrow. Construct has to come before that, because the pool's setup callback keeps a copy
 * of the particles player reference as it stands when the pool is built.
 */
#include "game/level/Arrows/ArrowCreatorPooled.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Environment::PointingArrows
{

void ArrowCreatorPooled::ArrowsPoolData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_template", _template);
    visitor("_initialCount", _initialCount);
    visitor("_parent", _parent);
}

void ArrowCreatorPooled::Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer)
{
    _instancedParticlesPlayer.Reset(&instancedParticlesPlayer);
}

void ArrowCreatorPooled::Initialize()
{
    if (_initialized)
        return;
    // Checked before _initialized is set, so a failed call leaves the creator uninitialised and
    // the next call checks again.
    if (!_arrowsPool._template)
        Helpers::ThrowMisconfigured(*this, "ArrowCreatorPooled", "has no _arrowsPool._template (the arrow to copy)");
    _initialized = true;
    _pool = Quorvane::Pool::ComponentStackPool<PointingArrow>::CreateInitializableFast(
        _arrowsPool._template.Get(), _arrowsPool._initialCount, _arrowsPool._parent.Get(), true,
        [player = _instancedParticlesPlayer](PointingArrow& arrow)
        {
            // Looked up for each arrow being set up; when the reference is empty, that arrow gets
            // no Construct call.
            if (VFX::IInstancedParticlesPlayer* particles = player.Get())
                arrow.Construct(*particles);
        });
}

PointingArrow& ArrowCreatorPooled::CreateArrow(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    if (!_pool)
        Initialize();
    PointingArrow& arrow = _pool->GetItem();
    arrow.SetPositionAndRotation(position, rotation);
    return arrow;
}

void ArrowCreatorPooled::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_arrowsPool", _arrowsPool);
}

} // namespace Quorvane::Environment::PointingArrows
