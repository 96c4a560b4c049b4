#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/level/Weather/Contracts/WeatherParticlesData.h"

#include <vector>

namespace engine
{
class Component;
class FieldVisitor;
class ParticleSystem;
} // namespace engine

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Level::Weather
{

class WeatherConstantParticles;

// The weather's particles: ground particles spawned on the surfaces around the point the main camera looks at,
// each kind on its own timer, and particle systems carried as children of the main camera. Owned by the scene's
// weather, whose routines end the camera systems it replaces. Steady frames allocate nothing.
class WeatherParticlesPlayer
{
public:
    static constexpr float MAX_WORLD_ORIGIN_DISTANCE_CHECK = 500.0f; // [Units: wu]
    static constexpr float RAY_SPAWN_OFFSET = 20.0f;                 // above the look point [Units: wu]
    static constexpr float RAY_HIT_MAX_LENGHT = 40.0f;               // [Units: wu]

    WeatherParticlesPlayer();

    // `routineHost` runs the delayed ends of replaced camera systems.
    void Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer,
                   CameraStuff::IMainCameraProvider& mainCameraProvider, engine::Component& routineHost);
    // Finds the look point, then spawns each kind whose delay has passed. Without a look point (the camera sees
    // the sky) nothing spawns and the timers wait. [Units: s]
    void Update(float deltaTime);
    // Replaces the ground particles, each with its timer at 0.
    void SetParticlesToPlay(const std::vector<WeatherParticlesData>& particles);
    // Replaces the camera systems unless this very list is playing: the old ones stop emitting and go after their
    // delays, the new ones start at their poses under the camera. Before the first Update (the scene's default,
    // applied before its camera rig is set up) the new ones wait for that Update.
    void SetConstantParticlesToPlay(const std::vector<WeatherConstantParticles>& particles);

    // The look point of the camera as it stood at the last Update.
    bool HasWorldOrigin() const
    {
        FindPendingWorldOrigin();
        return _hasWorldOrigin;
    }
    engine::Vector3 WorldOrigin() const
    {
        FindPendingWorldOrigin();
        return _worldOrigin;
    }
    // The camera systems now playing, in the list's order.
    int ConstantAliveCount() const { return static_cast<int>(_constantAliveParticles.size()); }
    engine::ParticleSystem* ConstantAlive(int index) const;

    void Reflect(engine::FieldVisitor& visitor);

private:
    struct ParticlesToPlay
    {
        float timer = 0.0f; // seconds since its last spawn
        WeatherParticlesData data;
    };

    void PlayParticle(const WeatherParticlesData& data);
    void FindWorldOrigin(const engine::Vector3& from, const engine::Vector3& direction) const;
    void FindPendingWorldOrigin() const
    {
        if (_originPending)
            FindWorldOrigin(_rayFrom, _rayDirection);
    }
    void CreateConstantParticles();

    float _maxOffsetFromCenter = 10.0f; // radius around the look point [Units: wu]
    engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    engine::Ref<engine::Component> _routineHost;
    // Without ground particles nothing needs the look point each frame: the camera's ray is kept and cast only
    // when a getter asks.
    mutable bool _hasWorldOrigin = false;
    mutable engine::Vector3 _worldOrigin{0.0f};
    mutable bool _originPending = false;
    engine::Vector3 _rayFrom{0.0f};
    engine::Vector3 _rayDirection{0.0f};
    bool _updated = false;         // an Update has run: the camera is set up
    bool _constantPending = false; // the playing list's systems wait for the first Update
    const std::vector<WeatherConstantParticles>* _constantPlayingParticlesData = nullptr;
    std::vector<engine::Ref<engine::ParticleSystem>> _constantAliveParticles;
    std::vector<float> _constantAliveDelays; // each alive system's delay before it goes, once stopped
    std::vector<ParticlesToPlay> _particlesToPlay;
};

} // namespace Quorvane::Level::Weather
