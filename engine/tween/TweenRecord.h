#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFunction.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Transform;
class ITweenColorTarget;
class ITweenAlphaTarget;
class ITweenFillTarget;

enum class LoopType
{
    Restart,
    Yoyo,        // every other pass runs backward
    Incremental, // every pass goes on from where the last ended
};

template <> struct EnumNames<LoopType>
{
    static constexpr std::array values{EnumValue{"Restart", 0}, EnumValue{"Yoyo", 1}, EnumValue{"Incremental", 2}};
};

enum class RotateMode
{
    Fast,          // the shortest way to the target rotation
    FastBeyond360, // through the full difference of the Euler angles (more than a turn where asked)
    LocalAxisAdd,  // adds the Euler angles to the rotation, about its own axes
};

template <> struct EnumNames<RotateMode>
{
    static constexpr std::array values{EnumValue{"Fast", 0}, EnumValue{"FastBeyond360", 1},
                                       EnumValue{"LocalAxisAdd", 2}};
};

// One pooled tween or sequence, owned by the TweenManager. Only the manager touches it.
struct TweenRecord
{
    // Room for a typed getter or setter of the Tweens shortcuts wrapped in a lambda.
    using Getter = TweenFunction<Vector4(), 64>;
    using Setter = TweenFunction<void(const Vector4&), 64>;

    TweenRecord();

    enum class Kind : std::uint8_t
    {
        Empty, // a delayed call or an interval
        Value,
        Position,
        LocalPosition,
        Rotation,
        LocalRotation,
        LocalScale,
        Color,
        Alpha,
        Fill,
        Sequence,
    };

    struct SequenceItem
    {
        float start = 0.0f;
        std::uint32_t tween = 0; // pool index when not a callback
        bool isCallback = false;
        TweenCallback callback;
    };

    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool nested = false;
    bool started = false;
    bool completed = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool useCurve = false;
    bool hasTarget = false;
    bool rotation = false; // values are rotations (quaternions for Fast, else Euler angles)
    Kind kind = Kind::Empty;
    RotateMode rotateMode = RotateMode::Fast;
    unsigned char axisMask = 7; // x, y, z of positions and scales
    bool alphaOnly = false;

    Ref<Object> target;
    Ref<Transform> transform;
    ITweenColorTarget* color = nullptr; // used only while `target` reads non-empty
    ITweenAlphaTarget* alpha = nullptr;
    ITweenFillTarget* fill = nullptr;
    Getter getter;
    Setter setter;

    Vector4 startValue{0.0f};
    Vector4 endValue{0.0f};
    Vector4 changeValue{0.0f};

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    AnimationCurve curve;

    double elapsed = 0.0;   // a top-level tween's time since it was made, delay included (summed in double,
                            // so that n frames of 1/n s make exactly 1 s)
    float position = -1.0f; // a sequence's place in its current pass
    int currentLoop = 0;

    TweenCallback onComplete;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;

    std::vector<SequenceItem> items;
    float sequenceDuration = 0.0f;
    float lastItemStart = 0.0f;
};

} // namespace engine
