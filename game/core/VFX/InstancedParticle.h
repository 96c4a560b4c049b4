#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Quorvane::VFX
{

// One pooled copy of an effect. Every play starts from the template's own start colours, recorded once for all
// copies of a type, so a tint never outlives its play.
class InstancedParticle final : public engine::Component
{
public:
    using DefaultColors = std::vector<engine::MinMaxGradient>;

    void Construct(engine::ParticleSystem& particles, std::shared_ptr<const DefaultColors> defaultColors);
    // Collects every particle system of the copy, the main one first, in hierarchy order.
    void Initialize();

    void Play(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale);
    // Single and two-colour start colours are multiplied by the colour; gradients keep the template's.
    void PlayColored(const engine::Vector3& position, const engine::Quaternion& rotation, const engine::Vector3& scale,
                     const engine::Color& color);

    engine::ParticleSystem* Particles() const { return _particles.Get(); }

private:
    void StopEmitting();
    void PlaceAndPlay(const engine::Vector3& position, const engine::Quaternion& rotation,
                      const engine::Vector3& scale);

    engine::Ref<engine::ParticleSystem> _particles;
    std::vector<engine::Ref<engine::ParticleSystem>> _allParticles;
    std::shared_ptr<const DefaultColors> _defaultColors;
    // Room for the tinted colours, filled at Initialize so that a tinted play allocates nothing.
    DefaultColors _tintedColors;
};

} // namespace Quorvane::VFX
