/*
 * Replays one copy of an effect at a new pose, with the template's colours or a tinted version of
 * them. Construct supplies the main system and the shared default colours, Initialize then gathers
 * the copy's systems, and only after both can a play set colours. Both kinds of play stop the
 * effect, write every start colour anew and finish in PlaceAndPlay.
 */
#include "game/core/VFX/InstancedParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

namespace Quorvane::VFX
{

void InstancedParticle::Construct(engine::ParticleSystem& particles, std::shared_ptr<const DefaultColors> defaultColors)
{
    _particles = engine::Ref<engine::ParticleSystem>(particles);
    _defaultColors = std::move(defaultColors);
}

void InstancedParticle::Initialize()
{
    std::vector<engine::ParticleSystem*> systems;
    GetComponentsInChildren<engine::ParticleSystem>(systems, true);
    _allParticles.clear();
    _allParticles.reserve(systems.size());
    for (engine::ParticleSystem* system : systems)
        _allParticles.emplace_back(system);
    // Copied for its size as much as its values: PlayColored overwrites these elements in place
    // and never grows the list.
    _tintedColors = _defaultColors ? *_defaultColors : DefaultColors();
}

void InstancedParticle::Play(const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector3& scale)
{
    StopEmitting();
    // The shorter list sets the limit, so no index runs past either one. Without default colours
    // the count is 0 and the effect plays with the colours it has.
    const std::size_t count = std::min(_allParticles.size(), _defaultColors ? _defaultColors->size() : 0);
    for (std::size_t i = 0; i < count; ++i)
        _allParticles[i]->SetStartColor((*_defaultColors)[i]);
    PlaceAndPlay(position, rotation, scale);
}

void InstancedParticle::PlayColored(const engine::Vector3& position, const engine::Quaternion& rotation,
                                    const engine::Vector3& scale, const engine::Color& color)
{
    StopEmitting();
    const std::size_t count = std::min(
        {_allParticles.size(), _tintedColors.size(), _defaultColors ? _defaultColors->size() : std::size_t{0}});
    for (std::size_t i = 0; i < count; ++i)
    {
        engine::MinMaxGradient& tinted = _tintedColors[i];
        // Reset from the default before tinting, or tints would pile up: a red of 0.8 tinted by
        // 0.5 gives 0.4 on every play, not 0.2 on the second.
        tinted = (*_defaultColors)[i];
        switch (tinted.mode)
        {
        case engine::ParticleSystemGradientMode::Color: tinted.colorMax = tinted.colorMax * color; break;
        case engine::ParticleSystemGradientMode::TwoColors:
            tinted.colorMin = tinted.colorMin * color;
            tinted.colorMax = tinted.colorMax * color;
            break;
        // Other modes keep the default just copied, and it is still written below, so it replaces
        // what an earlier play left.
        default: break;
        }
        _allParticles[i]->SetStartColor(tinted);
    }
    PlaceAndPlay(position, rotation, scale);
}

void InstancedParticle::StopEmitting()
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void InstancedParticle::PlaceAndPlay(const engine::Vector3& position, const engine::Quaternion& rotation,
                                     const engine::Vector3& scale)
{
    engine::Transform& transform = GetTransform();
    // Placed before playing, so the effect starts at the new pose. The scale is set as local scale
    // and therefore combines with that of the parent.
    transform.SetPositionAndRotation(position, rotation);
    transform.SetLocalScale(scale);
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play(true);
}

} // namespace Quorvane::VFX
