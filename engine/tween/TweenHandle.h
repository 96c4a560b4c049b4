#pragma once

#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenFunction.h"
#include "engine/tween/TweenRecord.h"

#include <cstdint>
#include <memory>

namespace engine
{

class AnimationCurve;
class Object;
class TweenManager;

// The shared slot through which handles see the manager that made them; cleared when the manager goes with
// its engine.
struct TweenManagerSlot
{
    TweenManager* manager = nullptr;
};

// Names one tween of the TweenManager that made it, whichever engine is current. Tweens are pooled: a handle
// to a tween that ended reads as inactive and its setters do nothing, even after its slot serves another
// tween, and so does a handle whose manager's engine is gone.
class TweenHandle
{
public:
    TweenHandle() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // The length of one pass, and of all passes with the delay (-1 without end).
    float Duration() const;
    float FullDuration() const;

    TweenHandle& SetEase(Ease ease);
    // Eases by the curve over its keyed time (values outside 0..1 overshoot).
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    // `loops` passes in all; -1 repeats without end.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled time: runs on while the time scale is 0.
    TweenHandle& SetUpdate(bool unscaled);
    // The end value is added to the start value taken when the tween starts.
    TweenHandle& SetRelative(bool relative = true);
    // The object that Tweens::Kill(target) finds it by, and whose destruction ends it.
    TweenHandle& SetTarget(Object& target);
    // Makes this a from-tween: the value jumps to the end value now and tweens back to where it is.
    TweenHandle& From();
    TweenHandle& OnComplete(TweenCallback callback);
    TweenHandle& OnUpdate(TweenCallback callback);
    TweenHandle& OnStepComplete(TweenCallback callback);

    void Pause();
    void Play();
    // Ends it at once; `complete` first jumps to the end and calls its on-complete.
    void Kill(bool complete = false);
    // Jumps to the end, calls on-complete and ends it (a tween without end completes its current pass).
    void Complete();

    // For routines: `co_await tween.WaitForCompletion();`.
    WaitUntil WaitForCompletion() const;

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    TweenHandle(std::shared_ptr<const TweenManagerSlot> manager, std::uint32_t index, std::uint32_t generation)
        : _manager(std::move(manager)), _index(index), _generation(generation)
    {
    }
    TweenRecord* Record() const;
    TweenManager* Manager() const { return _manager ? _manager->manager : nullptr; }

    std::shared_ptr<const TweenManagerSlot> _manager;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// A tween made of other tweens, intervals and callbacks placed on one timeline. Tweens added to it are
// played by it and no longer on their own.
class Sequence : public TweenHandle
{
public:
    Sequence() = default;

    Sequence& Append(TweenHandle tween);
    // At the start of the item added last.
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atTime, TweenCallback callback);

private:
    friend class TweenManager;
    Sequence(std::shared_ptr<const TweenManagerSlot> manager, std::uint32_t index, std::uint32_t generation)
        : TweenHandle(std::move(manager), index, generation)
    {
    }
    // Adds `tween` at `start` when both are alive and of one manager.
    void Add(const TweenHandle& tween, float start);
};

} // namespace engine
