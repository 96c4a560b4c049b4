#pragma once

#include "engine/core/EngineModule.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

#include <memory>
#include <vector>

namespace engine
{

class Engine;
class Object;
class Transform;
class ITweenColorTarget;
class ITweenAlphaTarget;
class ITweenFillTarget;

// Runs the tweens at FramePhase::Update, each on scaled or unscaled time. Tweens and sequences come from a pool
// that grows only when more run at once than ever before: making, running and ending them in a steady frame
// allocates nothing (callbacks capturing more than TweenFunction holds aside). A tween of a transform or of
// an adapter target ends without touching it once that object is destroyed. Its handles reach it whichever
// engine is current; the Tweens facade reaches the manager of a tween's target, or the current engine's.
class TweenManager final : public EngineModule
{
public:
    // Runs on `engine`'s frame times. `initialCapacity` tweens are pooled at once. [Limit: >= 0]
    explicit TweenManager(Engine& engine, std::size_t initialCapacity = 128);
    ~TweenManager() override;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;
    // Advances every running tween; the engine calls it with the frame's times.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Any value through a getter and a setter (x of the vector for a float, x and y for a Vector2, ...).
    TweenHandle To(TweenRecord::Getter getter, TweenRecord::Setter setter, const Vector4& end, float duration);
    // A transform channel: `end` is a position or scale, Euler angles (FastBeyond360, LocalAxisAdd) or a
    // quaternion as (x, y, z, w) (Fast). `axisMask` picks the axes of positions and scales.
    TweenHandle TransformTween(engine::Transform& transform, TweenRecord::Kind kind, const Vector4& end, float duration,
                               RotateMode mode = RotateMode::Fast, unsigned char axisMask = 7);
    // The whole colour, or only its alpha (`end.a`).
    TweenHandle ColorTween(ITweenColorTarget& target, const engine::Color& end, float duration, bool alphaOnly);
    TweenHandle AlphaTween(ITweenAlphaTarget& target, float end, float duration);
    TweenHandle FillTween(ITweenFillTarget& target, float end, float duration);
    TweenHandle DelayedCall(float delay, TweenCallback callback);
    engine::Sequence MakeSequence();

    // Ends every tween (or sequence) whose target is `target`; returns how many.
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    // Tweens running on their own (not inside a sequence).
    int ActiveCount() const;

private:
    friend class TweenHandle;
    friend class engine::Sequence;

    TweenRecord* Resolve(std::uint32_t index, std::uint32_t generation) const;
    std::uint32_t Acquire(TweenRecord::Kind kind, float duration);
    TweenHandle HandleOf(std::uint32_t index) const { return TweenHandle(_slot, index, _pool[index]->generation); }

    void Kill(TweenRecord& record, bool complete);
    void Complete(TweenRecord& record);
    void Release(std::uint32_t index);
    void Recycle();

    // Places a tween at `time` of its own timeline (delay included). Returns false once it was killed.
    bool Goto(TweenRecord& record, float time, bool callbacks = true);
    bool GotoSequence(TweenRecord& sequence, float local);
    void GotoItems(TweenRecord& sequence, float from, float to);
    void Startup(TweenRecord& record);
    Vector4 Read(const TweenRecord& record) const;
    void Apply(TweenRecord& record, float eased, int increments);
    bool TargetGone(const TweenRecord& record) const;
    void ApplyFrom(TweenRecord& record);
    float FullDuration(const TweenRecord& record) const;

    void Append(TweenRecord& sequence, std::uint32_t child, float start);
    void AddCallback(TweenRecord& sequence, float start, TweenCallback callback);

    Engine& _engine;
    std::shared_ptr<TweenManagerSlot> _slot; // seen by the handles; cleared when this manager goes
    std::vector<std::unique_ptr<TweenRecord>> _pool;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _active;
    std::vector<std::uint32_t> _killed;
    int _busy = 0; // records are recycled only outside updates and callbacks
};

} // namespace engine
