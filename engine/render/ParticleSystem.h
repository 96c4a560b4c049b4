/*
 * Declares a particle emitter that keeps its live particles by value in one vector, next to the
 * settings and playback state that steer it. Simulate is the per-frame step, while ForEachQuad
 * only reads the vector and hands finished quad corners' axes to a callback, so drawing leaves the
 * simulation untouched. Stored positions mean nothing without `_simulationSpace`: local ones go
 * through the transform at draw time, world ones are used as they are. Size and colour over
 * lifetime are likewise applied at draw time, on top of each particle's stored start values.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleValues.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <vector>

namespace engine
{

enum class ParticleSystemSimulationSpace
{
    Local = 0, // particles move with the system's transform
    World = 1, // particles stay where they were emitted
};

// The values have gaps, so they can't serve as an array index or be looped over from first to
// last.
enum class ParticleSystemShapeType
{
    Sphere = 0,
    Hemisphere = 2,
    Cone = 4,
    Box = 5,
    Circle = 10,
};

// Stop defaults to StopEmitting, which is not the zero value: a zero-initialised variable selects
// the clearing behaviour instead.
enum class ParticleSystemStopBehavior
{
    StopEmittingAndClear = 0,
    StopEmitting = 1, // live particles finish their lives
};

// Emits, moves and draws camera-facing particles. Its particle systems in child objects follow its Play, Stop
// and Clear calls when asked "with children". Simulated by the renderer every frame, headless too.
class ParticleSystem final : public Renderer
{
public:
    // `size` and `color` are the base values that ForEachQuad multiplies by the over-lifetime
    // curves; writing an aged value back here would apply the curve twice.
    struct Particle
    {
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        Color color = Color::White();
        float size = 1.0f;
        float rotation = 0.0f; // degrees
        float lifetime = 1.0f;
        // Measured against `lifetime` to get the age: equal to it means just born, 0 means the end
        // of life.
        float remaining = 1.0f;
    };

    ParticleSystem();

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emitting, or still showing particles (this system, or one of its children when asked).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsPaused() const { return _paused; }
    // Both conditions must hold, so this stays false while a particle is left, even with
    // `_playing` already false.
    bool IsStopped() const { return !_playing && _particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Refers to the live vector, not a copy, so pointers and iterators into it last only until the
    // vector next changes size.
    const std::vector<Particle>& Particles() const { return _particles; }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    float Duration() const { return _duration; }
    // Keeps the cycle at 0.05 seconds or longer: 2 stays 2, while 0 and negative values become
    // 0.05. NaN fails the comparison and becomes 0.05 too.
    void SetDuration(float seconds) { _duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Loop() const { return _looping; }
    void SetLoop(bool loop) { _looping = loop; }
    const MinMaxCurve& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(const MinMaxCurve& v) { _startLifetime = v; }
    const MinMaxCurve& StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(const MinMaxCurve& v) { _startSpeed = v; }
    const MinMaxCurve& StartSize() const { return _startSize; }
    void SetStartSize(const MinMaxCurve& v) { _startSize = v; }
    const MinMaxGradient& StartColor() const { return _startColor; }
    void SetStartColor(const MinMaxGradient& v) { _startColor = v; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float v) { _gravityModifier = v; }
    ParticleSystemSimulationSpace SimulationSpace() const { return _simulationSpace; }
    // Only the flag changes here, not the stored positions. With an unrotated, unscaled system at
    // x = 10, a particle stored at x = 1 is drawn at x = 11 under Local and at x = 1 under World.
    void SetSimulationSpace(ParticleSystemSimulationSpace s) { _simulationSpace = s; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool v) { _playOnAwake = v; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);

    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool v) { _emissionEnabled = v; }
    const MinMaxCurve& RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(const MinMaxCurve& v) { _rateOverTime = v; }
    const MinMaxCurve& RateOverDistance() const { return _rateOverDistance; }
    void SetRateOverDistance(const MinMaxCurve& v) { _rateOverDistance = v; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    // Replaces the whole list. The parameter is taken by value and moved in, so a caller passing a
    // temporary pays for no copy.
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }

    // Leaving out `angle` passes 25, not the angle currently set.
    void SetShape(ParticleSystemShapeType type, float radius, float angle = 25.0f);
    void SetColorOverLifetime(bool enabled, const Gradient& gradient);
    void SetSizeOverLifetime(bool enabled, const AnimationCurve& curve);

    // Advances the simulation by the frame time (the renderer calls it once a frame).
    void Simulate(float deltaTime, float unscaledDeltaTime);

    // Each live particle as a quad: `quad(centre, halfRight, halfUp, colour)`, its half extents along `right`
    // and `up` turned by its rotation, its size and colour as its age makes them.
    template <class F> void ForEachQuad(const Vector3& right, const Vector3& up, F&& quad) const;

    // A screen canvas above it draws it among its own elements, so no camera does (set by the UI).
    void SetDrawnByScreenCanvas(bool drawn) { _drawnByScreenCanvas = drawn; }
    bool DrawnByScreenCanvas() const { return _drawnByScreenCanvas; }

    bool CullsByBounds() const override { return false; }
    void Submit(RenderContext& context) override;
    void Reflect(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // RenderSystem can reach the private members directly, so renaming them or changing their
    // meaning may affect it as well.
    friend class RenderSystem;
    void Restart();
    void EmitOne();
    void EmitBurstsBetween(float from, float to);
    void EmitAccumulated(float dt);

    float _duration = 5.0f;
    bool _looping = true;
    float _startDelay = 0.0f;
    MinMaxCurve _startLifetime{5.0f};
    MinMaxCurve _startSpeed{5.0f};
    MinMaxCurve _startSize{1.0f};
    MinMaxCurve _startRotation{0.0f};
    MinMaxGradient _startColor{Color::White()};
    float _gravityModifier = 0.0f;
    ParticleSystemSimulationSpace _simulationSpace = ParticleSystemSimulationSpace::Local;
    float _simulationSpeed = 1.0f;
    bool _useUnscaledTime = false;
    bool _playOnAwake = true;
    int _maxParticles = 1000;

    bool _emissionEnabled = true;
    MinMaxCurve _rateOverTime{10.0f};
    MinMaxCurve _rateOverDistance{0.0f};
    std::vector<ParticleBurst> _bursts;

    bool _shapeEnabled = true;
    ParticleSystemShapeType _shapeType = ParticleSystemShapeType::Cone;
    float _radius = 1.0f;
    float _angle = 25.0f;
    Vector3 _boxSize{1.0f};

    bool _colorOverLifetimeEnabled = false;
    Gradient _colorOverLifetime;
    bool _sizeOverLifetimeEnabled = false;
    // Flat at 1 from age 0 to age 1, so switching the module on without setting a curve leaves
    // sizes as they were.
    AnimationCurve _sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
    float _time = 0.0f;
    float _delayLeft = 0.0f;
    float _rateAccumulator = 0.0f;
    float _distanceAccumulator = 0.0f;
    Vector3 _lastPosition{0.0f};
    bool _firstStep = true;
    int _simulationIndex = -1;
    bool _drawnByScreenCanvas = false;
};

// Walks the particles in stored order without sorting them by depth. The callback runs once per
// particle, before this returns, and must not add or remove particles, as that would break the
// loop over the vector.
template <class F> void ParticleSystem::ForEachQuad(const Vector3& right, const Vector3& up, F&& quad) const
{
    const bool local = _simulationSpace == ParticleSystemSimulationSpace::Local;
    // Fetched once for the whole loop; in world space the identity is just a placeholder, since
    // the centre below skips the matrix.
    const Matrix4x4 model = local ? GetTransform().LocalToWorldMatrix() : Matrix4x4(1.0f);
    for (const Particle& p : _particles)
    {
        // Runs from 0 at birth to 1 at death: a lifetime of 4 with 1 remaining gives 1 - 1/4 =
        // 0.75. The division needs a non-zero lifetime.
        const float age = 1.0f - p.remaining / p.lifetime;
        float size = p.size;
        if (_sizeOverLifetimeEnabled)
            size *= _sizeOverLifetime.Evaluate(age);
        Color color = p.color;
        if (_colorOverLifetimeEnabled)
            color = color * _colorOverLifetime.Evaluate(age);
        // The w of 1 lets the matrix's translation apply. Only the centre is transformed, so the
        // system's scale spreads the particles apart but does not enlarge their quads.
        const Vector3 centre = local ? Vector3(model * Vector4(p.position, 1.0f)) : p.position;
        const float half = size * 0.5f;
        const float a = p.rotation * Mathf::Deg2Rad;
        // Turns both axes by the same angle, which keeps them perpendicular when `right` and `up`
        // are. With size 2 and rotation 90, cos is 0 and sin is 1, so the half extents become `up`
        // and `-right`, each 1 long for unit axes.
        quad(centre, (right * std::cos(a) + up * std::sin(a)) * half, (up * std::cos(a) - right * std::sin(a)) * half,
             color);
    }
}

} // namespace engine
