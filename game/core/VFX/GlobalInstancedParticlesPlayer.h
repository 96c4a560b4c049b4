#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/Pools/ChainPoolCached.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/core/VFX/InstancedParticle.h"
#include "game/core/VFX/StaticGameParticlesData.h"

#include <map>

namespace Quorvane::VFX
{

// The scene's player of pooled effects: at Initialize it makes the listed number of copies of every effect of
// the data asset under itself, and afterwards hands them out in turn, the oldest play being cut off. Playing
// creates nothing.
class GlobalInstancedParticlesPlayer final : public engine::Component, public IInstancedParticlesPlayer
{
public:
    static constexpr engine::Color DEFAULT_COLOR = engine::Color::White();

    // Builds every pool; an asset that is missing, lists a type twice or has an entry without a template is a
    // configuration error.
    void Initialize();

    void PlayParticles(ParticlesType particlesType, const engine::Vector3& position, const engine::Quaternion& rotation,
                       const engine::Vector3& scale) override;
    void PlayParticles(ParticlesType particlesType, const LocalTransformData::WorldData& positionData) override;
    void PlayParticlesColored(ParticlesType particlesType, const engine::Vector3& position,
                              const engine::Quaternion& rotation, const engine::Vector3& scale,
                              const engine::Color& color) override;
    void PlayParticlesColored(ParticlesType particlesType, const LocalTransformData::WorldData& positionData,
                              const engine::Color& color) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    [[noreturn]] void ConfigurationError(const std::string& message) const;
    // The next copy of the type's ring; null (after an error) when the type has none.
    InstancedParticle* NextParticle(ParticlesType particlesType);
    static bool IsDefaultColor(const engine::Color& color);

    engine::Ref<StaticGameParticlesData> _allGameParticles;
    std::map<ParticlesType, Quorvane::Pool::ChainPoolCached<InstancedParticle>> _particlesPool;
};

} // namespace Quorvane::VFX
