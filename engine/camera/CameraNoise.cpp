/*
 * Offsets a camera state with repeatable value noise. Apply advances a private clock and samples
 * six noise channels, three for position and three for rotation; each channel blends hashed values
 * at whole-number points.
 */
#include "engine/camera/CameraNoise.h"

#include "engine/camera/CameraState.h"
#include "engine/math/Quat.h"
#include "engine/serialize/FieldType.h"

#include <cmath>
#include <cstdint>

namespace engine
{

namespace
{
// A value in -1..1 for a lattice point of one channel.
float LatticeValue(std::uint32_t channel, std::int32_t cell)
{
    // Mixes channel and cell so that neighbouring points get unrelated values, while the same pair
    // gives the same value again.
    std::uint32_t h = channel * 0x9E3779B9u ^ static_cast<std::uint32_t>(cell) * 0x85EBCA6Bu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

// Smooth value noise of one channel: lattice values joined by a smoothstep.
float Noise(std::uint32_t channel, float x)
{
    const float cell = std::floor(x);
    const float f = x - cell;
    // The smoothstep is flat at both ends, so the curve has no kinks at lattice points. For x =
    // 2.25, f is 0.25 and the result lies 0.15625 of the way from point 2 to point 3.
    const float s = f * f * (3.0f - 2.0f * f);
    const auto c = static_cast<std::int32_t>(cell);
    const float a = LatticeValue(channel, c);
    const float b = LatticeValue(channel, c + 1);
    return a + (b - a) * s;
}
} // namespace

void CameraNoise::Apply(CameraState& state, float deltaTime)
{
    // The clock runs even at zero amplitude. Summing steps lets the frequency gain change without
    // a jump in the noise.
    _time += deltaTime * _frequencyGain * _frequency;
    if (_amplitudeGain == 0.0f)
        return;
    // Each seed has a block of eight channels and uses six: seed 1 takes 8 to 13.
    const auto seed = static_cast<std::uint32_t>(_seed) * 8u;
    const Vector3 position{Noise(seed + 0, _time), Noise(seed + 1, _time), Noise(seed + 2, _time)};
    const Vector3 rotation{Noise(seed + 3, _time), Noise(seed + 4, _time), Noise(seed + 5, _time)};
    // Done before the rotation shake, so the offset follows the unshaken axes.
    state.position += state.rotation * (position * _positionAmplitude * _amplitudeGain);
    state.rotation = Quat::Normalize(state.rotation * Quat::Euler(rotation * _rotationAmplitude * _amplitudeGain));
}

void CameraNoise::Reflect(FieldVisitor& v)
{
    Component::Reflect(v);
    v("_amplitudeGain", _amplitudeGain);
    v("_frequencyGain", _frequencyGain);
    v("_positionAmplitude", _positionAmplitude);
    v("_rotationAmplitude", _rotationAmplitude);
    v("_frequency", _frequency);
    v("_seed", _seed);
}

} // namespace engine
