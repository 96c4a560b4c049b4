#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/serialize/FieldType.h"

namespace engine
{

enum class CameraBlendStyle
{
    Cut,
    EaseInOut, // 3t^2 - 2t^3
    Linear,
    Custom, // _customCurve over 0..1
};

template <> struct EnumNames<CameraBlendStyle>
{
    static constexpr std::array values{EnumValue{"Cut", 0}, EnumValue{"EaseInOut", 1}, EnumValue{"Linear", 2},
                                       EnumValue{"Custom", 3}};
};

// How the brain goes from one live camera to the next.
struct CameraBlendDefinition
{
    CameraBlendStyle _style = CameraBlendStyle::EaseInOut;
    float _time = 2.0f; // seconds
    AnimationCurve _customCurve;

    void Reflect(FieldVisitor& v);

    static CameraBlendDefinition EaseInOut(float seconds) { return {CameraBlendStyle::EaseInOut, seconds, {}}; }
    static CameraBlendDefinition Cut() { return {CameraBlendStyle::Cut, 0.0f, {}}; }

    bool IsCut() const { return _style == CameraBlendStyle::Cut || _time <= 0.0f; }
    // The blend's weight of the new camera at a normalised time (clamped to 0..1).
    float Evaluate(float t) const;
};

} // namespace engine
