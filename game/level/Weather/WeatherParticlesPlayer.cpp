/*
 * Plays a weather's particles in two ways. Ground particles are spawned one at a time, each kind
 * on its own timer, around the point where the camera's view ray meets the world. Constant
 * particles are instantiated as children of the camera and stay until another list replaces them,
 * when they stop emitting and are destroyed after a delay. The setters choose what to play; Update
 * does the timed spawning and creates constant systems that were set before its first run.
 */
#include "game/level/Weather/WeatherParticlesPlayer.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Layers.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Weather/Contracts/WeatherConstantParticles.h"

namespace Quorvane::Level::Weather
{

namespace
{
constexpr engine::Vector3 Up{0.0f, 1.0f, 0.0f};
} // namespace

WeatherParticlesPlayer::WeatherParticlesPlayer()
{
    // Presets hold a few kinds each: weather changes within these allocate nothing.
    _particlesToPlay.reserve(8);
    _constantAliveParticles.reserve(4);
    // Runs parallel to _constantAliveParticles: entry i is the delay for system i, so both must
    // grow and clear together.
    _constantAliveDelays.reserve(4);
}

void WeatherParticlesPlayer::Construct(VFX::IInstancedParticlesPlayer& instancedParticlesPlayer,
                                       CameraStuff::IMainCameraProvider& mainCameraProvider,
                                       engine::Component& routineHost)
{
    _instancedParticlesPlayer = engine::Ref<VFX::IInstancedParticlesPlayer>(instancedParticlesPlayer);
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _routineHost = engine::Ref<engine::Component>(routineHost);
}

void WeatherParticlesPlayer::Update(float deltaTime)
{
    CameraStuff::IMainCameraProvider* camera = _mainCameraProvider.Get();
    if (!camera)
        return;
    // From here on SetConstantParticlesToPlay creates systems at once instead of leaving them
    // pending for Update.
    _updated = true;
    if (_constantPending)
        CreateConstantParticles();
    _rayFrom = camera->Position();
    _rayDirection = camera->Forward();
    // With no ground kinds the raycast is put off: the ray is kept and the flag marks the origin
    // as not looked up.
    _originPending = _particlesToPlay.empty();
    if (_originPending)
        return;
    FindWorldOrigin(_rayFrom, _rayDirection);
    if (!_hasWorldOrigin)
        return;
    for (ParticlesToPlay& entry : _particlesToPlay)
    {
        entry.timer += deltaTime;
        if (entry.data.DelayBetweenSpawn() <= entry.timer)
        {
            PlayParticle(entry.data);
            // Reset to zero rather than reduced by the delay, so a kind spawns at most once per
            // call: with a 0.1 s delay and 0.04 s frames it spawns every third frame, 0.12 s
            // apart.
            entry.timer = 0.0f;
        }
    }
}

void WeatherParticlesPlayer::FindWorldOrigin(const engine::Vector3& from, const engine::Vector3& direction) const
{
    _originPending = false;
    engine::RaycastHit hit;
    _hasWorldOrigin =
        engine::Physics::Raycast(from, direction, hit, MAX_WORLD_ORIGIN_DISTANCE_CHECK,
                                 Helpers::Layers::DefaultAndWater(), engine::QueryTriggerInteraction::Ignore);
    // After a miss the old point stays in _worldOrigin, so it means something only while
    // _hasWorldOrigin is true.
    if (_hasWorldOrigin)
        _worldOrigin = hit.point;
}

void WeatherParticlesPlayer::PlayParticle(const WeatherParticlesData& data)
{
    const engine::Vector2 inDisc = engine::Random::InsideUnitCircle();
    // The disc's y becomes world z, and the ray starts above the origin to find ground that lies
    // higher there. With a radius of 10, (0.3, -0.5) moves it by 3 in x and -5 in z.
    const engine::Vector3 from{_worldOrigin.x + inDisc.x * _maxOffsetFromCenter, _worldOrigin.y + RAY_SPAWN_OFFSET,
                               _worldOrigin.z + inDisc.y * _maxOffsetFromCenter};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, -Up, hit, RAY_HIT_MAX_LENGHT, data.HitLayer(),
                                  engine::QueryTriggerInteraction::Ignore))
        return;
    const engine::Vector2 range = data.MinMaxRandomRotation();
    const float yaw = engine::Random::Range(range.x, range.y);
    // Applied right to left: the kind's own rotation, then the random turn about the vertical,
    // then the tilt that lines up with the surface normal.
    const engine::Quaternion rotation =
        engine::Quat::FromToRotation(Up, hit.normal) * engine::Quat::AngleAxis(yaw, Up) * data.DefaultRotation();
    if (VFX::IInstancedParticlesPlayer* player = _instancedParticlesPlayer.Get())
        player->PlayParticles(data.Particles(), hit.point + data.Offset(), rotation, data.RandomScale());
}

void WeatherParticlesPlayer::SetParticlesToPlay(const std::vector<WeatherParticlesData>& particles)
{
    // Each timer starts at zero, so a kind first spawns after its full delay.
    _particlesToPlay.clear();
    for (std::size_t i = particles.size(); i-- > 0;)
        _particlesToPlay.push_back(ParticlesToPlay{0.0f, particles[i]});
}

void WeatherParticlesPlayer::SetConstantParticlesToPlay(const std::vector<WeatherConstantParticles>& particles)
{
    // Compares addresses, not contents: applying the same preset again leaves its running systems
    // alone. The pointer is kept, so the list must outlive its use here.
    if (_constantPlayingParticlesData == &particles)
        return;
    engine::Component* host = _routineHost.Get();
    for (std::size_t i = _constantAliveParticles.size(); i-- > 0;)
    {
        engine::ParticleSystem* system = _constantAliveParticles[i].Get();
        if (!system)
            continue;
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        // The waiting routine holds this reference rather than a raw pointer, because the object
        // may be destroyed before the delay ends.
        engine::Ref<engine::GameObject> object(system->GetGameObject());
        const float delay = _constantAliveDelays[i];
        // A host that can't run routines (inactive) can't wait: the system goes at once.
        if (host && host->GetGameObject().ActiveInHierarchy())
            CoroutineTemplate::WaitAndDoCoroutine(*host, delay,
                                                  [object]
                                                  {
                                                      if (engine::GameObject* alive = object.Get())
                                                          engine::Object::Destroy(alive);
                                                  });
        else
            engine::Object::Destroy(object.Get());
    }
    _constantAliveParticles.clear();
    _constantAliveDelays.clear();

    _constantPlayingParticlesData = &particles;
    _constantPending = true;
    if (_updated)
        CreateConstantParticles();
}

void WeatherParticlesPlayer::CreateConstantParticles()
{
    _constantPending = false;
    CameraStuff::IMainCameraProvider* camera = _mainCameraProvider.Get();
    if (!camera || !_constantPlayingParticlesData || _constantPlayingParticlesData->empty())
        return;
    engine::Transform& cameraTransform = camera->MainTransform();
    for (const WeatherConstantParticles& entry : *_constantPlayingParticlesData)
    {
        const engine::ParticleSystem* prefab = entry.ParticlesPrefab();
        if (!prefab)
            continue;
        const LocalTransformData& pose = entry.PositionFromCamera();
        engine::ParticleSystem& system = engine::Instantiate(*prefab, &cameraTransform);
        engine::Transform& transform = system.GetTransform();
        // The pose is worked out in world space from the camera; as a child, the system then
        // follows the camera's moves.
        transform.SetPosition(pose.ToWorldPosition(cameraTransform));
        transform.SetRotation(pose.ToWorldRotation(cameraTransform));
        transform.SetLocalScale(pose.Scale);
        system.Play();
        _constantAliveParticles.emplace_back(system);
        _constantAliveDelays.push_back(entry.DelayBeforeDestroy());
    }
}

engine::ParticleSystem* WeatherParticlesPlayer::ConstantAlive(int index) const
{
    // Null also comes back for a valid index whose system has since been destroyed.
    if (index < 0 || index >= ConstantAliveCount())
        return nullptr;
    return _constantAliveParticles[static_cast<std::size_t>(index)].Get();
}

void WeatherParticlesPlayer::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_maxOffsetFromCenter", _maxOffsetFromCenter);
}

} // namespace Quorvane::Level::Weather
