#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/level/Arrows/IArrowCreator.h"
#include "game/level/Arrows/PointingArrow.h"

#include <memory>

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Environment::PointingArrows
{

// The scene's arrow factory: copies of one template arrow from a stack pool, each given the scene's particles
// player for its pop.
class ArrowCreatorPooled final : public engine::Component, public IArrowCreator
{
public:
    // What the designer sets of the pool.
    struct ArrowsPoolData
    {
        engine::Ref<PointingArrow> _template;
        // Arrows made up front. [Limit: >= 0]
        int _initialCount = 4;
        // Free arrows wait inactive under it; the scene root when unset.
        engine::Ref<engine::Transform> _parent;

        void Reflect(engine::FieldVisitor& visitor);
    };

    void Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer);
    // Once; later calls do nothing. Without a template arrow it logs and throws, naming the field.
    void Initialize();

    PointingArrow& CreateArrow(const engine::Vector3& position, const engine::Quaternion& rotation) override;

    bool IsInitialized() const { return _initialized; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    ArrowsPoolData _arrowsPool;
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<PointingArrow>> _pool;
    bool _initialized = false;
};

} // namespace Quorvane::Environment::PointingArrows
