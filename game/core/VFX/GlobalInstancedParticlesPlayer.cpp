/*
 * Turns the effects asset into one ring of ready copies per type, then serves play requests from
 * those rings. Initialize has to run first, because a request for a type without a ring only logs
 * an error. A request passes the None check, takes the next copy through NextParticle and hands
 * the pose to that InstancedParticle, which restores or tints its colours. The overloads taking
 * WorldData only unpack the pose and forward.
 */
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvane::VFX
{

void GlobalInstancedParticlesPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_allGameParticles", _allGameParticles);
}

// Logs with this component as context, then throws the same text. It never returns, so Initialize
// can use the checked pointers right after its tests.
void GlobalInstancedParticlesPlayer::ConfigurationError(const std::string& message) const
{
    const std::string text = "GlobalInstancedParticlesPlayer '" + GetGameObject().Name() + "' " + message;
    engine::Log::Error(text, this);
    throw engine::ConfigurationError(text);
}

void GlobalInstancedParticlesPlayer::Initialize()
{
    const StaticGameParticlesData* data = _allGameParticles.Get();
    if (!data)
        ConfigurationError("has no _allGameParticles");

    // Starts from an empty map; otherwise a second Initialize would take the types of the first
    // one for duplicates.
    _particlesPool.clear();
    for (const ParticlesTemplateData& entry : data->AllParticlesData())
    {
        const std::string typeName(ParticlesTypeName(entry.ParticlesType));
        // Tested before any copy of this entry is made, since emplace would silently keep the
        // first pool and drop the second.
        if (_particlesPool.count(entry.ParticlesType))
            ConfigurationError("lists the particles type " + typeName + " twice");
        const engine::ParticleSystem* particlesTemplate = entry.ParticlesTemplate.Get();
        if (!particlesTemplate)
            ConfigurationError("has no template for the particles type " + typeName);
        // Only logged, unlike the errors above: the entry still gets its pool, with no copies in
        // it.
        if (entry.StartCount < 1)
            engine::Log::Error("GlobalInstancedParticlesPlayer '" + GetGameObject().Name() + "' keeps no copy of " +
                                   typeName + ": its StartCount is " + std::to_string(entry.StartCount),
                               this);

        // Recorded once from the template: every play restores these instead of reading them back.
        std::vector<engine::ParticleSystem*> templateSystems;
        // InstancedParticle::Initialize collects its systems with the same call and arguments.
        // Colours are matched to systems by index, so both lists must keep the same order.
        particlesTemplate->GetComponentsInChildren<engine::ParticleSystem>(templateSystems, true);
        auto defaultColors = std::make_shared<InstancedParticle::DefaultColors>();
        defaultColors->reserve(templateSystems.size());
        for (const engine::ParticleSystem* system : templateSystems)
            defaultColors->push_back(system->StartColor());

        std::vector<engine::Ref<InstancedParticle>> copies;
        // A negative count is raised to 0 before the cast: -1 as size_t would be a huge number and
        // reserve would throw.
        copies.reserve(static_cast<std::size_t>(std::max(entry.StartCount, 0)));
        for (int i = 0; i < entry.StartCount; ++i)
        {
            engine::ParticleSystem& copy = engine::Instantiate(*particlesTemplate, &GetTransform());
            auto& particle = copy.GetGameObject().AddComponent<InstancedParticle>();
            // Construct must come before Initialize, which sizes the copy's tint buffer from the
            // default colours handed over here. All copies of the entry share that one colour
            // list.
            particle.Construct(copy, defaultColors);
            particle.Initialize();
            copies.emplace_back(&particle);
        }
        _particlesPool.emplace(entry.ParticlesType,
                               Quorvane::Pool::ChainPoolCached<InstancedParticle>(std::move(copies)));
    }
}

InstancedParticle* GlobalInstancedParticlesPlayer::NextParticle(ParticlesType particlesType)
{
    // Uses find because operator[] would add an empty pool for an unlisted type and hide the
    // error.
    auto it = _particlesPool.find(particlesType);
    if (it == _particlesPool.end())
    {
        engine::Log::Error("GlobalInstancedParticlesPlayer '" + GetGameObject().Name() + "' has no particles of type " +
                               std::string(ParticlesTypeName(particlesType)),
                           this);
        return nullptr;
    }
    return it->second.GetItem();
}

bool GlobalInstancedParticlesPlayer::IsDefaultColor(const engine::Color& color)
{
    // Compared with the squared difference, so a channel may be off by roughly 0.00001. A red of
    // 0.999 against 1 gives 0.000001, which is above the limit and counts as a tint.
    constexpr float epsilon = 9.9999994e-11f;
    const auto near = [](float a, float b) { return (a - b) * (a - b) < epsilon; };
    return near(color.r, DEFAULT_COLOR.r) && near(color.g, DEFAULT_COLOR.g) && near(color.b, DEFAULT_COLOR.b) &&
           near(color.a, DEFAULT_COLOR.a);
}

void GlobalInstancedParticlesPlayer::PlayParticles(ParticlesType particlesType, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation, const engine::Vector3& scale)
{
    if (particlesType == ParticlesType::None)
        return;
    if (InstancedParticle* particle = NextParticle(particlesType))
        particle->Play(position, rotation, scale);
}

void GlobalInstancedParticlesPlayer::PlayParticles(ParticlesType particlesType,
                                                   const LocalTransformData::WorldData& positionData)
{
    PlayParticles(particlesType, positionData.Position, positionData.Rotation, positionData.Scale);
}

void GlobalInstancedParticlesPlayer::PlayParticlesColored(ParticlesType particlesType, const engine::Vector3& position,
                                                          const engine::Quaternion& rotation,
                                                          const engine::Vector3& scale, const engine::Color& color)
{
    // None has to leave before NextParticle, which logs an error for a type without a pool.
    if (particlesType == ParticlesType::None)
        return;
    InstancedParticle* particle = NextParticle(particlesType);
    if (!particle)
        return;
    // Multiplying by white would change nothing, so the plain play gives the same colours without
    // the work per system.
    if (IsDefaultColor(color))
        particle->Play(position, rotation, scale);
    else
        particle->PlayColored(position, rotation, scale, color);
}

void GlobalInstancedParticlesPlayer::PlayParticlesColored(ParticlesType particlesType,
                                                          const LocalTransformData::WorldData& positionData,
                                                          const engine::Color& color)
{
    PlayParticlesColored(particlesType, positionData.Position, positionData.Rotation, positionData.Scale, color);
}

} // namespace Quorvane::VFX
