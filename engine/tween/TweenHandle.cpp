/*
 * Looks a tween up from the handle's index and generation on each call, then reads or writes its
 * record. Where nothing resolves, the getters give false or 0 and the setters return without
 * effect, so chained calls need no check. Setters change the record directly; ending a tween,
 * applying a from-value or adding a sequence item goes through the manager. A Sequence lays out
 * its timeline from two running values, its length and the start of the last item.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

#include <limits>

namespace engine
{

TweenRecord* TweenHandle::Record() const
{
    // A default-made handle has generation 0, which names no tween.
    if (_generation == 0)
        return nullptr;
    TweenManager* manager = Manager();
    return manager ? manager->Resolve(_index, _generation) : nullptr;
}

bool TweenHandle::IsActive() const
{
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const
{
    const TweenRecord* r = Record();
    return r && !r->paused && !r->completed;
}

bool TweenHandle::IsComplete() const
{
    const TweenRecord* r = Record();
    return r && r->completed;
}

float TweenHandle::Duration() const
{
    const TweenRecord* r = Record();
    if (!r)
        return 0.0f;
    return r->kind == TweenRecord::Kind::Sequence ? r->sequenceDuration : r->duration;
}

float TweenHandle::FullDuration() const
{
    const TweenRecord* r = Record();
    if (!r)
        return 0.0f;
    if (r->loops < 0)
        return -1.0f;
    // The delay counts once, not per pass: a delay of 0.5, a pass of 2 and three loops give 0.5 +
    // 2 * 3 = 6.5.
    return r->delay + Duration() * static_cast<float>(r->loops);
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    if (TweenRecord* r = Record())
    {
        r->ease = ease;
        // Goto prefers the curve while this is set, so the last SetEase call decides.
        r->useCurve = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve)
{
    if (TweenRecord* r = Record())
    {
        r->curve = curve; // the slot's curve keeps its capacity from one tween to the next
        r->useCurve = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    if (TweenRecord* r = Record())
        r->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type)
{
    if (TweenRecord* r = Record())
    {
        // -5 becomes -1 and 0 becomes 1, so the stored count is either -1 or at least 1.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled)
{
    if (TweenRecord* r = Record())
        r->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative)
{
    if (TweenRecord* r = Record())
        r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object& target)
{
    if (TweenRecord* r = Record())
    {
        r->target = Ref<Object>(&target);
        r->hasTarget = true;
    }
    return *this;
}

TweenHandle& TweenHandle::From()
{
    if (TweenRecord* r = Record())
        Manager()->ApplyFrom(*r);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(TweenCallback callback)
{
    if (TweenRecord* r = Record())
        r->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(TweenCallback callback)
{
    if (TweenRecord* r = Record())
        r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(TweenCallback callback)
{
    if (TweenRecord* r = Record())
        r->onStepComplete = std::move(callback);
    return *this;
}

void TweenHandle::Pause()
{
    if (TweenRecord* r = Record())
        r->paused = true;
}

void TweenHandle::Play()
{
    if (TweenRecord* r = Record())
        r->paused = false;
}

void TweenHandle::Kill(bool complete)
{
    if (TweenRecord* r = Record())
    {
        TweenManager* manager = Manager();
        manager->Kill(*r, complete);
        // Kill just marks the tween; this frees the slot now, or leaves it for later if the
        // manager is in the middle of a step.
        manager->Recycle();
    }
}

void TweenHandle::Complete()
{
    if (TweenRecord* r = Record())
        Manager()->Complete(*r);
}

WaitUntil TweenHandle::WaitForCompletion() const
{
    // A copy, because the wait can outlast the handle it was asked from. The wait also ends when
    // the tween is killed, and goes on while it is paused.
    const TweenHandle self = *this;
    return WaitUntil{[self] { return !self.IsActive(); }};
}

void Sequence::Add(const TweenHandle& tween, float start)
{
    TweenRecord* s = Record();
    TweenRecord* c = tween.Record();
    if (!s || !c)
        return;
    // Item indices are the sequence's own manager's: a tween of another engine can't be one of them.
    if (tween.Manager() != Manager())
    {
        Log::Warning("A tween of another engine can't join this sequence");
        return;
    }
    Manager()->Append(*s, c->index, start);
}

Sequence& Sequence::Append(TweenHandle tween)
{
    if (const TweenRecord* s = Record())
        Add(tween, s->sequenceDuration);
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween)
{
    // After appending lengths 2 and 1, the last start is 2 and the length 3: a joined tween of 4
    // starts at 2 and stretches the sequence to 6.
    if (const TweenRecord* s = Record())
        Add(tween, s->lastItemStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, TweenHandle tween)
{
    Add(tween, atTime > 0.0f ? atTime : 0.0f);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (TweenRecord* s = Record())
    {
        // The interval counts as an item for Join: on a length of 3, an interval of 1 makes Join
        // start at 3 and Append at 4.
        s->lastItemStart = s->sequenceDuration;
        s->sequenceDuration += seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (TweenRecord* s = Record(); s && seconds > 0.0f)
    {
        // Items placed so far shift together with the length and keep their gaps: for an interval
        // of 1, starts 0 and 2 become 1 and 3.
        for (auto& item : s->items)
            item.start += seconds;
        s->lastItemStart += seconds;
        s->sequenceDuration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback)
{
    if (TweenRecord* s = Record())
        Manager()->AddCallback(*s, s->sequenceDuration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback)
{
    if (TweenRecord* s = Record())
        Manager()->AddCallback(*s, atTime > 0.0f ? atTime : 0.0f, std::move(callback));
    return *this;
}

} // namespace engine
