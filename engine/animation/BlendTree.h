#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"

#include <span>
#include <string>
#include <vector>

namespace engine
{

class AnimationClip;

enum class BlendTreeType
{
    None,       // the state plays its one clip
    Simple1D,   // children on a line of thresholds of one float parameter
    Freeform2D, // children at points of the plane of two float parameters (gradient bands)
};

template <> struct EnumNames<BlendTreeType>
{
    static constexpr std::array values{EnumValue{"None", 0}, EnumValue{"Simple1D", 1}, EnumValue{"Freeform2D", 2}};
};

struct BlendTreeChild
{
    Ref<AnimationClip> _clip;
    float _threshold = 0.0f; // Simple1D
    Vector2 _position{0.0f}; // Freeform2D
    float _timeScale = 1.0f;
    void Reflect(FieldVisitor& v);
};

// Clips blended by float parameters (the locomotion's "VelocityX" and "VelocityZ"). Children play in step:
// they share the state's normalised time.
struct BlendTree
{
    BlendTreeType _type = BlendTreeType::None;
    std::string _parameter;  // x
    std::string _parameterY; // y, Freeform2D only
    std::vector<BlendTreeChild> _children;
    void Reflect(FieldVisitor& v);

    // Weights of the children (summing to 1) at the parameter values; `weights` has one entry a child.
    void ComputeWeights(float x, float y, std::span<float> weights) const;
};

} // namespace engine
