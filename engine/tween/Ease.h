#pragma once

#include "engine/serialize/FieldType.h"

namespace engine
{

// The usual easing equations; OutQuad is the tweens' default.
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

template <> struct EnumNames<Ease>
{
    static constexpr std::array values{
        EnumValue{"Linear", 0},        EnumValue{"InSine", 1},     EnumValue{"OutSine", 2},
        EnumValue{"InOutSine", 3},     EnumValue{"InQuad", 4},     EnumValue{"OutQuad", 5},
        EnumValue{"InOutQuad", 6},     EnumValue{"InCubic", 7},    EnumValue{"OutCubic", 8},
        EnumValue{"InOutCubic", 9},    EnumValue{"InQuart", 10},   EnumValue{"OutQuart", 11},
        EnumValue{"InOutQuart", 12},   EnumValue{"InQuint", 13},   EnumValue{"OutQuint", 14},
        EnumValue{"InOutQuint", 15},   EnumValue{"InExpo", 16},    EnumValue{"OutExpo", 17},
        EnumValue{"InOutExpo", 18},    EnumValue{"InCirc", 19},    EnumValue{"OutCirc", 20},
        EnumValue{"InOutCirc", 21},    EnumValue{"InElastic", 22}, EnumValue{"OutElastic", 23},
        EnumValue{"InOutElastic", 24}, EnumValue{"InBack", 25},    EnumValue{"OutBack", 26},
        EnumValue{"InOutBack", 27},    EnumValue{"InBounce", 28},  EnumValue{"OutBounce", 29},
        EnumValue{"InOutBounce", 30}};
};

// The eased value at `t` in 0..1 (0 at 0 and 1 at 1; back and elastic eases overshoot in between).
// `overshoot` shapes the back eases (1.70158 by default).
float EvaluateEase(Ease ease, float t, float overshoot = 1.70158f);

} // namespace engine
