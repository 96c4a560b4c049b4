/*
 * Runs a particle emitter on the CPU and draws its particles as quads facing the camera. While
 * enabled it is registered with the RenderSystem for simulation. Simulate ages and moves the
 * living particles, then advances the emitter's clock and emits from bursts and rates; Submit
 * turns the survivors into dynamic geometry. Three flags steer it: `_emitting` allows new
 * particles, `_playing` lasts until the old ones have died out too, and `_paused` freezes both.
 * Play, Stop, Pause, Clear and IsAlive can also reach the systems of active child objects.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>

namespace engine
{

template <> struct EnumNames<ParticleSystemSimulationSpace>
{
    static constexpr std::array values{EnumValue{"Local", 0}, EnumValue{"World", 1}};
};

// The numbers have gaps, so they are written out rather than counted up from zero.
template <> struct EnumNames<ParticleSystemShapeType>
{
    static constexpr std::array values{EnumValue{"Sphere", 0}, EnumValue{"Hemisphere", 2}, EnumValue{"Cone", 4},
                                       EnumValue{"Box", 5}, EnumValue{"Circle", 10}};
};

namespace
{
constexpr float Gravity = -9.81f;
} // namespace

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::Awake()
{
    // Reserves the full capacity so that emitting need not reallocate. The clamp matters because a
    // negative count cast to size_t would become huge.
    _particles.reserve(static_cast<std::size_t>(std::max(_maxParticles, 0)));
}

void ParticleSystem::SetMaxParticles(int count)
{
    _maxParticles = std::max(count, 0);
    _particles.reserve(static_cast<std::size_t>(_maxParticles));
    // Lowering the limit drops particles from the end of the list at once. Removal in Simulate
    // shuffles the order, so these need not be the newest.
    if (static_cast<int>(_particles.size()) > _maxParticles)
        _particles.resize(static_cast<std::size_t>(_maxParticles));
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->RegisterSimulation(*this);
    // Starts only this system; a child system decides for itself in its own OnEnable.
    if (_playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    // State is reset here, so enabling again starts with no particles, and without play on awake
    // the system stays stopped.
    _playing = false;
    _emitting = false;
    _paused = false;
    _particles.clear();
    if (RenderSystem* render = GetEngine().FindModule<RenderSystem>())
        render->UnregisterSimulation(*this);
    Renderer::OnDisable();
}

namespace
{
// The system, then the systems of its active child objects, depth first; no list is built.
template <class System, class F> void ForEachSystem(System& root, bool withChildren, F& action)
{
    action(root);
    if (!withChildren)
        return;
    // A local struct because a lambda cannot easily call itself. System may be const, which lets
    // the const IsAlive share this walk.
    struct Walk
    {
        static void Children(const Transform& t, F& f)
        {
            for (Transform* child : t.Children())
            {
                // Skips the whole subtree below an inactive child.
                if (!child->GetGameObject().ActiveInHierarchy())
                    continue;
                if (System* ps = child->GetGameObject().template GetComponent<ParticleSystem>())
                    f(*ps);
                // Descends even when the child has no system of its own, so deeper ones are still
                // found.
                Children(*child, f);
            }
        }
    };
    Walk::Children(root.GetTransform(), action);
}
} // namespace

void ParticleSystem::Restart()
{
    // Rewinds the clock and the fractions left over from emission, but leaves living particles
    // alone.
    _time = 0.0f;
    _delayLeft = std::max(_startDelay, 0.0f);
    _rateAccumulator = 0.0f;
    _distanceAccumulator = 0.0f;
    // Makes the next emission step only record the position, so distance travelled while stopped
    // emits nothing.
    _firstStep = true;
}

void ParticleSystem::Play(bool withChildren)
{
    auto play = [](ParticleSystem& ps)
    {
        // A paused system resumes where it was, without a restart.
        if (ps._paused)
        {
            ps._paused = false;
            return;
        }
        // Playing again while emitting changes nothing. A stopped system whose particles are still
        // dying out does restart, and the old ones live on beside the new.
        if (ps._playing && ps._emitting)
            return;
        ps.Restart();
        ps._playing = true;
        ps._emitting = true;
    };
    ForEachSystem(*this, withChildren, play);
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior)
{
    auto stop = [behavior](ParticleSystem& ps)
    {
        ps._emitting = false;
        // Lifting the pause lets the remaining particles age and disappear; Simulate ends
        // `_playing` when the last one is gone.
        ps._paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
            ps._particles.clear();
        if (ps._particles.empty())
            ps._playing = false;
    };
    ForEachSystem(*this, withChildren, stop);
}

void ParticleSystem::Pause(bool withChildren)
{
    auto pause = [](ParticleSystem& ps)
    {
        if (ps._playing)
            ps._paused = true;
    };
    ForEachSystem(*this, withChildren, pause);
}

void ParticleSystem::Clear(bool withChildren)
{
    // Flags and clock stay as they are, so an emitting system carries on with new particles.
    auto clear = [](ParticleSystem& ps) { ps._particles.clear(); };
    ForEachSystem(*this, withChildren, clear);
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    bool alive = false;
    // A paused system still counts as alive while it is emitting or has particles.
    auto check = [&alive](const ParticleSystem& ps) { alive = alive || ps._emitting || !ps._particles.empty(); };
    ForEachSystem(*this, withChildren, check);
    return alive;
}

void ParticleSystem::Emit(int count)
{
    // Works on a stopped system and with emission disabled; Simulate keeps moving such particles
    // until they expire. A count of zero or less does nothing.
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne()
{
    // At the limit new particles are dropped, not swapped for old ones.
    if (static_cast<int>(_particles.size()) >= _maxParticles)
        return;
    // Position within the duration from 0 to 1, at which the start curves are read. The lower
    // limit avoids dividing by zero.
    const float t = Mathf::Clamp01(_time / std::max(_duration, 0.0001f));
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    if (_shapeEnabled)
    {
        switch (_shapeType)
        {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere:
        {
            direction = Random::OnUnitSphere();
            // Mirroring the lower half spreads the directions over the +Z side without drawing
            // again.
            if (_shapeType == ParticleSystemShapeType::Hemisphere && direction.z < 0.0f)
                direction.z = -direction.z;
            // The offset lies along the direction of flight, so particles move straight away from
            // the centre.
            position = direction * (_radius * Random::Value());
            break;
        }
        case ParticleSystemShapeType::Cone:
        {
            const Vector2 disc = Random::InsideUnitCircle();
            position = Vector3{disc * _radius, 0.0f};
            // One disc point sets both the place and the lean: at 45 degrees spread is 1, and a
            // point at (1, 0) flies along (1, 0, 1) normalized. The angle stops at 89 because the
            // tangent grows without limit towards 90.
            const float spread = std::tan(Mathf::Clamp(_angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            direction = Vec::Normalized(Vector3{disc * spread, 1.0f});
            break;
        }
        case ParticleSystemShapeType::Box:
            position =
                Vector3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)} * _boxSize;
            direction = Vec3::Forward;
            break;
        case ParticleSystemShapeType::Circle:
        {
            const Vector2 disc = Random::InsideUnitCircle();
            position = Vector3{disc * _radius, 0.0f};
            const Vector3 radial{disc, 0.0f};
            // Very near the centre there is no usable outward direction, so a fixed one is taken.
            direction = Vec::SqrMagnitude(radial) > 1e-8f ? Vec::Normalized(radial) : Vec3::Right;
            break;
        }
        }
    }
    Particle p;
    // Each start value gets its own random number, so lifetime, speed, size, rotation and colour
    // vary independently.
    p.lifetime = std::max(_startLifetime.Evaluate(t, Random::Value()), 0.0001f);
    p.remaining = p.lifetime;
    const float speed = _startSpeed.Evaluate(t, Random::Value());
    p.size = _startSize.Evaluate(t, Random::Value());
    p.rotation = _startRotation.Evaluate(t, Random::Value());
    p.color = _startColor.Evaluate(t, Random::Value());
    if (_simulationSpace == ParticleSystemSimulationSpace::World)
    {
        // World particles are converted once at birth, so moving the object later leaves them
        // behind. Local ones keep coordinates relative to the object.
        const Transform& tr = GetTransform();
        p.position = tr.TransformPoint(position);
        p.velocity = tr.TransformDirection(direction) * speed;
    }
    else
    {
        p.position = position;
        p.velocity = direction * speed;
    }
    _particles.push_back(p);
}

void ParticleSystem::EmitBurstsBetween(float from, float to)
{
    for (const ParticleBurst& b : _bursts)
    {
        // Zero or fewer cycles stands for endless repetition. The large count is only a ceiling;
        // the break below ends the loop once a repeat lies past the window or the duration.
        const int cycles = b.cycleCount <= 0 ? 1 << 20 : b.cycleCount;
        const float interval = std::max(b.repeatInterval, 0.0001f);
        for (int c = 0; c < cycles; ++c)
        {
            const float at = b.time + static_cast<float>(c) * interval;
            // The window includes `from` and excludes `to`, so adjoining steps do not fire a burst
            // twice. With time 0 and interval 0.5, the window 0.4 to 0.6 fires just the repeat at
            // 0.5.
            if (at >= to || at > _duration)
                break;
            if (at < from)
                continue;
            if (b.probability < 1.0f && Random::Value() > b.probability)
                continue;
            // The two counts may be given in either order.
            Emit(Random::Range(std::min(b.minCount, b.maxCount), std::max(b.minCount, b.maxCount) + 1));
        }
    }
}

void ParticleSystem::EmitAccumulated(float dt)
{
    const float t = Mathf::Clamp01(_time / std::max(_duration, 0.0001f));
    // Fractions carry over between steps: a rate of 10 over 0.25 seconds adds 2.5, of which 2 are
    // emitted and 0.5 is kept. Negative rates count as zero.
    _rateAccumulator += std::max(_rateOverTime.Evaluate(t, Random::Value()), 0.0f) * dt;
    const Vector3 position = GetTransform().Position();
    if (!_firstStep)
        _distanceAccumulator +=
            std::max(_rateOverDistance.Evaluate(t, Random::Value()), 0.0f) * Vec::Distance(position, _lastPosition);
    // Updated even on the first step, which gives the next one a point to measure from.
    _lastPosition = position;
    _firstStep = false;
    const int fromTime = static_cast<int>(_rateAccumulator);
    const int fromDistance = static_cast<int>(_distanceAccumulator);
    _rateAccumulator -= static_cast<float>(fromTime);
    _distanceAccumulator -= static_cast<float>(fromDistance);
    Emit(fromTime + fromDistance);
}

void ParticleSystem::Simulate(float deltaTime, float unscaledDeltaTime)
{
    // Not playing is no reason to stop while particles remain, as they still have to age.
    if (_paused || (!_playing && _particles.empty()))
        return;
    const float dt = (_useUnscaledTime ? unscaledDeltaTime : deltaTime) * _simulationSpeed;
    if (dt <= 0.0f)
        return;

    // Age and move what is out first, so that new particles start their lives at full length.
    const Vector3 gravity{0.0f, Gravity * _gravityModifier, 0.0f};
    for (std::size_t i = 0; i < _particles.size();)
    {
        Particle& p = _particles[i];
        p.remaining -= dt;
        if (p.remaining <= 0.0f)
        {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // so that the moved particle is aged in this step too.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        // Velocity changes before position, so a particle at rest already falls in its first step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    if (_playing && _emitting)
    {
        float step = dt;
        if (_delayLeft > 0.0f)
        {
            _delayLeft -= step;
            // Only the time beyond the delay counts for emission: with 0.1 left and a step of
            // 0.25, emission runs for 0.15.
            step = _delayLeft < 0.0f ? -_delayLeft : 0.0f;
            _delayLeft = std::max(_delayLeft, 0.0f);
        }
        if (step > 0.0f)
        {
            const float from = _time;
            float to = _time + step;
            if (_emissionEnabled)
            {
                EmitBurstsBetween(from, std::min(to, _duration + 1e-6f));
                // Runs before `_time` is updated, so rates and start values are read at the
                // beginning of the step.
                EmitAccumulated(step);
            }
            if (to >= _duration)
            {
                if (_looping)
                {
                    // With a duration of 5, time 4.9 and a step of 0.25, the clock wraps to about
                    // 0.15. Bursts between 4.9 and the end came from the call above; the next call
                    // takes those from 0 to 0.15.
                    to = std::fmod(to, _duration);
                    if (_emissionEnabled)
                        EmitBurstsBetween(0.0f, to);
                }
                else
                {
                    // A system that does not loop stops emitting at its end, while its particles
                    // live out their time.
                    to = _duration;
                    _emitting = false;
                }
            }
            _time = to;
        }
    }
    if (!_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::SetShape(ParticleSystemShapeType type, float radius, float angle)
{
    // Choosing a shape also switches shape emission on. The box size is not touched.
    _shapeEnabled = true;
    _shapeType = type;
    _radius = radius;
    _angle = angle;
}

void ParticleSystem::SetColorOverLifetime(bool enabled, const Gradient& gradient)
{
    _colorOverLifetimeEnabled = enabled;
    _colorOverLifetime = gradient;
}

void ParticleSystem::SetSizeOverLifetime(bool enabled, const AnimationCurve& curve)
{
    _sizeOverLifetimeEnabled = enabled;
    _sizeOverLifetime = curve;
}

void ParticleSystem::Submit(RenderContext& context)
{
    if (_particles.empty() || _drawnByScreenCanvas)
        return;
    // The quads face the viewer, so they share one normal pointing back along the camera's view.
    const Vector3 normal = -context.CameraForward();
    // The vertices and triangles below belong to the dynamic batch opened here; EndDynamic closes
    // it with the material, property block and sorting data.
    context.BeginDynamic();
    ForEachQuad(context.CameraRight(), context.CameraUp(),
                [&context, &normal](const Vector3& centre, const Vector3& r, const Vector3& u, const Color& color)
                {
                    const std::uint32_t bl = context.AddVertex({centre - r - u, normal, {0, 0}, color});
                    const std::uint32_t tl = context.AddVertex({centre - r + u, normal, {0, 1}, color});
                    const std::uint32_t tr = context.AddVertex({centre + r + u, normal, {1, 1}, color});
                    const std::uint32_t br = context.AddVertex({centre + r - u, normal, {1, 0}, color});
                    // Both triangles run clockwise as the camera sees them, with r to the right
                    // and u up.
                    context.AddTriangle(bl, tl, tr);
                    context.AddTriangle(bl, tr, br);
                });
    context.EndDynamic(DrawMaterial(context.System().DefaultParticleMaterial()), Block(), GetTransform().Position(),
                       SortingOrder());
}

void ParticleSystem::Reflect(FieldVisitor& v)
{
    Renderer::Reflect(v);
    // Only the settings are visited; living particles and the playback clock are left out.
    v("_duration", _duration);
    v("_looping", _looping);
    v("_startDelay", _startDelay);
    v("_startLifetime", _startLifetime);
    v("_startSpeed", _startSpeed);
    v("_startSize", _startSize);
    v("_startRotation", _startRotation);
    v("_startColor", _startColor);
    v("_gravityModifier", _gravityModifier);
    v("_simulationSpace", _simulationSpace);
    v("_simulationSpeed", _simulationSpeed);
    v("_useUnscaledTime", _useUnscaledTime);
    v("_playOnAwake", _playOnAwake);
    v("_maxParticles", _maxParticles);
    v("_emissionEnabled", _emissionEnabled);
    v("_rateOverTime", _rateOverTime);
    v("_rateOverDistance", _rateOverDistance);
    v("_bursts", _bursts);
    v("_shapeEnabled", _shapeEnabled);
    v("_shapeType", _shapeType);
    v("_radius", _radius);
    v("_angle", _angle);
    v("_boxSize", _boxSize);
    v("_colorOverLifetimeEnabled", _colorOverLifetimeEnabled);
    v("_colorOverLifetime", _colorOverLifetime);
    v("_sizeOverLifetimeEnabled", _sizeOverLifetimeEnabled);
    v("_sizeOverLifetime", _sizeOverLifetime);
}

} // namespace engine
