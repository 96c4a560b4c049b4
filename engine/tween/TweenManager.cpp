/*
 * Runs pooled tweens. Acquire takes a slot, the factory methods fill in its target and end value,
 * and a handle names it by index and generation. On the Update phase a running top-level tween
 * adds its time step and goes to Goto, which works out the pass and the eased value for Apply to
 * write; a sequence is routed through GotoSequence and GotoItems, which call Goto on the children.
 * Ending takes two steps: Kill marks a record, and Recycle releases marked slots once no step or
 * callback is running.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/tween/ITweenAlphaTarget.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/tween/ITweenFillTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{
using Kind = TweenRecord::Kind;

constexpr float Infinity = std::numeric_limits<float>::infinity();

Vector4 ToVector(const Quaternion& q)
{
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(const Vector4& v)
{
    // Quaternion's braces take w first, while the vector keeps it last.
    return Quaternion{v.w, v.x, v.y, v.z};
}
Vector4 ToVector(const Color& c)
{
    return {c.r, c.g, c.b, c.a};
}

bool IsTransformKind(Kind kind)
{
    return kind == Kind::Position || kind == Kind::LocalPosition || kind == Kind::Rotation ||
           kind == Kind::LocalRotation || kind == Kind::LocalScale;
}

// Axes outside the mask keep the value just read, so something else can drive them. Mask 2 gives
// {current.x, value.y, current.z}.
Vector3 Masked(const Vector3& current, const Vector4& value, unsigned char mask)
{
    return {(mask & 1) ? value.x : current.x, (mask & 2) ? value.y : current.y, (mask & 4) ? value.z : current.z};
}

// A count and not a flag, because scopes nest: a callback run by Update may call Complete, and the
// end of that inner scope must not let Recycle run yet.
struct BusyScope
{
    int& depth;
    explicit BusyScope(int& d) : depth(d) { ++depth; }
    ~BusyScope() { --depth; }
};
} // namespace

TweenRecord::TweenRecord()
{
    // Room that a slot keeps from one use to the next: a sequence's items and an easing curve's keys.
    items.reserve(8);
    curve = AnimationCurve(std::vector<Keyframe>(8));
}

TweenManager::TweenManager(Engine& engine, std::size_t initialCapacity)
    : _engine(engine), _slot(std::make_shared<TweenManagerSlot>(TweenManagerSlot{this}))
{
    _pool.reserve(initialCapacity);
    _free.reserve(initialCapacity);
    _active.reserve(initialCapacity);
    _killed.reserve(initialCapacity);
    for (std::size_t i = 0; i < initialCapacity; ++i)
    {
        _pool.push_back(std::make_unique<TweenRecord>());
        _pool.back()->index = static_cast<std::uint32_t>(i);
        // Filled from the highest index down, since Acquire takes from the back: a capacity of 4
        // gives 3, 2, 1, 0, and slot 0 goes out first.
        _free.push_back(static_cast<std::uint32_t>(initialCapacity - 1 - i));
    }
}

TweenManager::~TweenManager()
{
    _slot->manager = nullptr;
}

void TweenManager::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::Update)
    {
        const Time::State& time = _engine.TimeState(); // outside fixed steps: the frame's own times
        Update(time.deltaTime, time.unscaledDeltaTime);
    }
}

void TweenManager::OnShutdown()
{
    for (auto& record : _pool)
        if (record->inUse && !record->nested)
            record->killed = true;
    Recycle();
}

// --- Pool ---

std::uint32_t TweenManager::Acquire(Kind kind, float duration)
{
    // A free slot already holds default values, because Release restores them; the kind and
    // duration are set here, and the caller fills in the rest.
    std::uint32_t index;
    if (!_free.empty())
    {
        index = _free.back();
        _free.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(_pool.size());
        _pool.push_back(std::make_unique<TweenRecord>());
        _pool.back()->index = index;
        _free.reserve(_pool.capacity());
        _killed.reserve(_pool.capacity());
    }
    TweenRecord& r = *_pool[index];
    r.inUse = true;
    r.kind = kind;
    r.duration = std::max(0.0f, duration);
    // Lands beyond the count that a running Update took, so a tween made in a callback first moves
    // in the next frame.
    _active.push_back(index);
    return index;
}

// Children are released first, while the items still name them; a sequence inside a sequence goes
// by the same recursion. A slot that is already free is left alone, so it can't enter the free
// list twice.
void TweenManager::Release(std::uint32_t index)
{
    TweenRecord& r = *_pool[index];
    if (!r.inUse)
        return;
    for (auto& item : r.items)
        if (!item.isCallback)
            Release(item.tween);
    r.items.clear(); // keeps its capacity for the slot's next sequence
    r.target.Reset();
    r.transform.Reset();
    r.color = nullptr;
    r.alpha = nullptr;
    r.fill = nullptr;
    r.getter.Reset();
    r.setter.Reset();
    r.onComplete.Reset();
    r.onUpdate.Reset();
    r.onStepComplete.Reset();
    r.inUse = r.killed = r.nested = r.started = r.completed = r.paused = false;
    r.unscaled = r.relative = r.useCurve = r.hasTarget = r.rotation = r.alphaOnly = false;
    r.kind = Kind::Empty;
    r.rotateMode = RotateMode::Fast;
    r.axisMask = 7;
    r.startValue = r.endValue = r.changeValue = Vector4{0.0f};
    r.duration = r.delay = 0.0f;
    r.loops = 1;
    r.loopType = LoopType::Restart;
    r.ease = Ease::OutQuad;
    r.elapsed = 0.0;
    // Before 0, so that a callback placed at 0 counts as crossed by a sequence's first step.
    r.position = -1.0f;
    r.currentLoop = 0;
    r.sequenceDuration = r.lastItemStart = 0.0f;
    // From here on, handles to the ended tween no longer match, though the index is used again.
    ++r.generation;
    _free.push_back(index);
}

void TweenManager::Recycle()
{
    // While a step or callback is running, records may still be in use further up the call stack,
    // so the slots wait.
    if (_busy > 0 || _killed.empty())
        return;
    std::erase_if(_active,
                  [this](std::uint32_t i)
                  {
                      const TweenRecord& r = *_pool[i];
                      // Nested tweens leave the list as well: their sequence plays them, and
                      // releasing it frees them.
                      return !r.inUse || r.killed || r.nested;
                  });
    for (std::size_t i = 0; i < _killed.size(); ++i)
        Release(_killed[i]);
    _killed.clear();
}

TweenRecord* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const
{
    if (index >= _pool.size())
        return nullptr;
    TweenRecord* r = _pool[index].get();
    return r->inUse && !r->killed && r->generation == generation ? r : nullptr;
}

// --- Making tweens ---

TweenHandle TweenManager::To(TweenRecord::Getter getter, TweenRecord::Setter setter, const Vector4& end, float duration)
{
    const std::uint32_t index = Acquire(Kind::Value, duration);
    TweenRecord& r = *_pool[index];
    r.getter = std::move(getter);
    r.setter = std::move(setter);
    r.endValue = end;
    return HandleOf(index);
}

// Keeps the transform twice: as the object written to and as the target that Kill(target) matches.
// `end` must suit the mode of a rotation: a quaternion's x, y, z, w for RotateMode::Fast, angles
// for the other two.
TweenHandle TweenManager::TransformTween(engine::Transform& transform, Kind kind, const Vector4& end, float duration,
                                         RotateMode mode, unsigned char axisMask)
{
    const std::uint32_t index = Acquire(kind, duration);
    TweenRecord& r = *_pool[index];
    r.transform = Ref<engine::Transform>(&transform);
    r.target = Ref<Object>(&transform);
    r.hasTarget = true;
    r.rotation = kind == Kind::Rotation || kind == Kind::LocalRotation;
    r.rotateMode = mode;
    r.axisMask = axisMask;
    r.endValue = end;
    return HandleOf(index);
}

TweenHandle TweenManager::ColorTween(ITweenColorTarget& target, const engine::Color& end, float duration,
                                     bool alphaOnly)
{
    const std::uint32_t index = Acquire(Kind::Color, duration);
    TweenRecord& r = *_pool[index];
    r.color = &target;
    // The interface pointer can't tell whether its object still exists, but a Ref can. A target
    // that isn't an Object has no such check and must outlive the tween.
    if (auto* object = dynamic_cast<Object*>(&target))
    {
        r.target = Ref<Object>(object);
        r.hasTarget = true;
    }
    r.alphaOnly = alphaOnly;
    r.endValue = ToVector(end);
    return HandleOf(index);
}

TweenHandle TweenManager::AlphaTween(ITweenAlphaTarget& target, float end, float duration)
{
    const std::uint32_t index = Acquire(Kind::Alpha, duration);
    TweenRecord& r = *_pool[index];
    r.alpha = &target;
    if (auto* object = dynamic_cast<Object*>(&target))
    {
        r.target = Ref<Object>(object);
        r.hasTarget = true;
    }
    r.endValue = Vector4{end, 0.0f, 0.0f, 0.0f};
    return HandleOf(index);
}

TweenHandle TweenManager::FillTween(ITweenFillTarget& target, float end, float duration)
{
    const std::uint32_t index = Acquire(Kind::Fill, duration);
    TweenRecord& r = *_pool[index];
    r.fill = &target;
    if (auto* object = dynamic_cast<Object*>(&target))
    {
        r.target = Ref<Object>(object);
        r.hasTarget = true;
    }
    r.endValue = Vector4{end, 0.0f, 0.0f, 0.0f};
    return HandleOf(index);
}

TweenHandle TweenManager::DelayedCall(float delay, TweenCallback callback)
{
    // An empty tween of duration 0 writes nothing and completes on the first step that reaches its
    // delay; Update then calls the callback as its on-complete.
    const std::uint32_t index = Acquire(Kind::Empty, 0.0f);
    TweenRecord& r = *_pool[index];
    r.delay = std::max(0.0f, delay);
    r.onComplete = std::move(callback);
    return HandleOf(index);
}

engine::Sequence TweenManager::MakeSequence()
{
    const std::uint32_t index = Acquire(Kind::Sequence, 0.0f);
    return engine::Sequence(_slot, index, _pool[index]->generation);
}

// --- Values ---

Vector4 TweenManager::Read(const TweenRecord& r) const
{
    switch (r.kind)
    {
    case Kind::Value: return r.getter ? r.getter() : r.startValue;
    case Kind::Position: return Vector4{r.transform->Position(), 0.0f};
    case Kind::LocalPosition: return Vector4{r.transform->LocalPosition(), 0.0f};
    case Kind::LocalScale: return Vector4{r.transform->LocalScale(), 0.0f};
    case Kind::Rotation:
    case Kind::LocalRotation:
    {
        const Quaternion q = r.kind == Kind::Rotation ? r.transform->Rotation() : r.transform->LocalRotation();
        // FastBeyond360 works on angles, since a rotation quaternion doesn't keep the number of
        // full turns.
        return r.rotateMode == RotateMode::FastBeyond360 ? Vector4{Quat::ToEuler(q), 0.0f} : ToVector(q);
    }
    case Kind::Color: return ToVector(r.color->GetTweenColor());
    case Kind::Alpha: return Vector4{r.alpha->GetTweenAlpha(), 0.0f, 0.0f, 0.0f};
    case Kind::Fill: return Vector4{r.fill->GetTweenFillAmount(), 0.0f, 0.0f, 0.0f};
    case Kind::Empty:
    case Kind::Sequence: break;
    }
    return Vector4{0.0f};
}

bool TweenManager::TargetGone(const TweenRecord& r) const
{
    // A transform tween checks both references, because SetTarget may have pointed the target at
    // another object.
    return (r.hasTarget && !r.target) || (IsTransformKind(r.kind) && !r.transform);
}

// Runs on the first step past the delay, so the start is the value at that moment, not at
// creation. A relative end becomes absolute here: from 3, an end of 2 turns into 5 with a change
// of 2.
void TweenManager::Startup(TweenRecord& r)
{
    if (r.kind == Kind::Empty || r.kind == Kind::Sequence || TargetGone(r))
        return;
    const Vector4 current = Read(r);
    r.startValue = current;
    if (r.rotation && r.rotateMode == RotateMode::Fast)
    {
        if (r.relative)
            r.endValue = ToVector(ToQuaternion(current) * ToQuaternion(r.endValue));
        return;
    }
    if (r.rotation && r.rotateMode == RotateMode::LocalAxisAdd)
    {
        r.changeValue = r.endValue; // the angles to add
        return;
    }
    if (r.alphaOnly)
        r.endValue = Vector4{current.x, current.y, current.z, r.relative ? current.w + r.endValue.w : r.endValue.w};
    else if (r.relative)
        r.endValue = current + r.endValue;
    r.changeValue = r.endValue - r.startValue;
}

void TweenManager::ApplyFrom(TweenRecord& r)
{
    // Swaps the ends: a value now at 10 with an end of 0 gets start 0, end 10 and change 10. The
    // relative flag is read here, so SetRelative has to come before From.
    if (r.started || r.kind == Kind::Empty || r.kind == Kind::Sequence || TargetGone(r))
        return;
    const Vector4 current = Read(r);
    if (r.rotation && r.rotateMode == RotateMode::LocalAxisAdd)
    {
        // From the rotation the angles lead to, back to the present one.
        r.startValue = ToVector(ToQuaternion(current) * Quat::Euler(Vector3{r.endValue}));
        r.changeValue = -r.endValue;
    }
    else if (r.rotation && r.rotateMode == RotateMode::Fast)
    {
        r.startValue = r.relative ? ToVector(ToQuaternion(current) * ToQuaternion(r.endValue)) : r.endValue;
        r.endValue = current;
    }
    else
    {
        Vector4 from = r.relative ? current + r.endValue : r.endValue;
        if (r.alphaOnly)
            from = Vector4{current.x, current.y, current.z, r.relative ? current.w + r.endValue.w : r.endValue.w};
        r.startValue = from;
        r.endValue = current;
        r.changeValue = current - from;
    }
    // Keeps Goto from calling Startup, which would take the value written below as the start.
    r.started = true;
    Apply(r, 0.0f, 0);
}

void TweenManager::Apply(TweenRecord& r, float eased, int increments)
{
    if (r.kind == Kind::Empty || r.kind == Kind::Sequence)
        return;
    // Incremental loops shift the value by one full change per finished pass: start 0, change 10,
    // pass 2 and eased 0.5 give 25.
    const float k = eased + static_cast<float>(increments);
    const Vector4 value = r.startValue + r.changeValue * k;
    Quaternion q{1.0f, 0.0f, 0.0f, 0.0f};
    if (r.rotation)
    {
        switch (r.rotateMode)
        {
        case RotateMode::Fast:
            q = Quat::SlerpUnclamped(ToQuaternion(r.startValue), ToQuaternion(r.endValue), eased);
            break;
        case RotateMode::FastBeyond360: q = Quat::Euler(Vector3{value}); break;
        case RotateMode::LocalAxisAdd:
            q = Quat::Normalize(ToQuaternion(r.startValue) * Quat::Euler(Vector3{r.changeValue * k}));
            break;
        }
    }
    switch (r.kind)
    {
    case Kind::Value:
        if (r.setter)
            r.setter(value);
        break;
    case Kind::Position: r.transform->SetPosition(Masked(r.transform->Position(), value, r.axisMask)); break;
    case Kind::LocalPosition:
        r.transform->SetLocalPosition(Masked(r.transform->LocalPosition(), value, r.axisMask));
        break;
    case Kind::LocalScale: r.transform->SetLocalScale(Masked(r.transform->LocalScale(), value, r.axisMask)); break;
    case Kind::Rotation: r.transform->SetRotation(q); break;
    case Kind::LocalRotation: r.transform->SetLocalRotation(q); break;
    case Kind::Color:
        if (r.alphaOnly)
        {
            // Read afresh, so red, green and blue keep whatever something else has set meanwhile.
            engine::Color c = r.color->GetTweenColor();
            c.a = value.w;
            r.color->SetTweenColor(c);
        }
        else
            r.color->SetTweenColor(engine::Color{value.x, value.y, value.z, value.w});
        break;
    case Kind::Alpha: r.alpha->SetTweenAlpha(value.x); break;
    case Kind::Fill: r.fill->SetTweenFillAmount(value.x); break;
    case Kind::Empty:
    case Kind::Sequence: break;
    }
}

float TweenManager::FullDuration(const TweenRecord& r) const
{
    if (r.loops < 0)
        return Infinity;
    const float pass = r.kind == Kind::Sequence ? r.sequenceDuration : r.duration;
    return r.delay + pass * static_cast<float>(r.loops);
}

// --- Running ---

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    {
        BusyScope busy(_busy);
        const std::size_t count = _active.size();
        for (std::size_t i = 0; i < count && i < _active.size(); ++i)
        {
            TweenRecord& r = *_pool[_active[i]];
            if (!r.inUse || r.killed || r.nested || r.paused)
                continue;
            r.elapsed += r.unscaled ? unscaledDeltaTime : deltaTime;
            if (!Goto(r, static_cast<float>(r.elapsed)))
                continue;
            if (r.started && r.onUpdate)
            {
                r.onUpdate();
                if (r.killed)
                    continue;
            }
            if (r.completed)
            {
                if (r.onComplete)
                    r.onComplete();
                Kill(r, false);
            }
        }
    }
    Recycle();
}

// `time` is absolute and includes the delay; false means the tween is killed. A sequence moving
// backward passes `callbacks` as false: a plain child then takes its pass and completion silently,
// which also lets it complete again later.
bool TweenManager::Goto(TweenRecord& r, float time, bool callbacks)
{
    if (r.killed)
        return false;
    const float local = time - r.delay;
    if (local < 0.0f)
        return true;
    if (TargetGone(r))
    {
        Kill(r, false);
        return false;
    }
    if (!r.started)
    {
        Startup(r);
        r.started = true;
    }
    if (r.kind == Kind::Sequence)
        return GotoSequence(r, local);

    const int loops = r.loops < 0 ? -1 : std::max(1, r.loops);
    const float d = r.duration;
    bool complete = false;
    int pass = 0;
    float fraction = 1.0f;
    if (d <= 0.0f)
    {
        complete = true;
        // A zero length can't be divided into passes, so the tween lands on the end of its last
        // pass at once; an endless one uses pass 0.
        pass = std::max(0, loops - 1);
    }
    else if (loops >= 0 && local >= d * static_cast<float>(loops))
    {
        complete = true;
        pass = loops - 1;
    }
    else
    {
        // With d = 2 and local = 5, pass is 2 and fraction is (5 - 4) / 2 = 0.5.
        pass = static_cast<int>(std::floor(local / d));
        fraction = (local - static_cast<float>(pass) * d) / d;
    }

    if (!callbacks)
        r.currentLoop = pass;
    // Catches up on passes that a long frame skipped, with one on-step-complete each. The last
    // pass reports on completion below, so three loops give three calls.
    while (r.currentLoop < pass)
    {
        ++r.currentLoop;
        if (r.onStepComplete)
        {
            r.onStepComplete();
            if (r.killed)
                return false;
        }
    }
    // Odd passes run back, so a yoyo of two loops ends at t = 0, on its start value.
    const bool backward = r.loopType == LoopType::Yoyo && pass % 2 == 1;
    const float t = backward ? 1.0f - fraction : fraction;
    float eased;
    if (r.useCurve)
    {
        const auto& keys = r.curve.Keys();
        // Stretches t over the keyed time: with keys from 1 to 3, t = 0.5 evaluates at 2. A curve
        // without keys leaves t as it is.
        eased = keys.empty() ? t : r.curve.Evaluate(keys.front().time + t * (keys.back().time - keys.front().time));
    }
    else
        eased = EvaluateEase(r.ease, t);
    Apply(r, eased, r.loopType == LoopType::Incremental ? pass : 0);

    if (!callbacks)
        r.completed = complete;
    else if (complete && !r.completed)
    {
        r.completed = true;
        if (r.onStepComplete)
        {
            r.onStepComplete();
            if (r.killed)
                return false;
        }
    }
    return true;
}

// `position` is where the last step left the playhead, and GotoItems plays the stretch from there
// to the new place. Passes crossed in one step are played one after another: with d = 2, three
// restarting loops and a step from 1.5 to 4.5, passes 0 and 1 are ended and the playhead lands at
// 0.5 in pass 2.
bool TweenManager::GotoSequence(TweenRecord& s, float local)
{
    const int loops = s.loops < 0 ? -1 : std::max(1, s.loops);
    const float d = s.sequenceDuration;
    if (d <= 0.0f)
    {
        GotoItems(s, s.position, 0.0f);
        s.position = 0.0f;
        s.completed = !s.killed;
        return !s.killed;
    }
    const bool complete = loops >= 0 && local >= d * static_cast<float>(loops);
    const int pass = complete ? loops - 1 : static_cast<int>(std::floor(local / d));
    const float inPass = complete ? d : local - static_cast<float>(pass) * d;
    auto backward = [&](int k) { return s.loopType == LoopType::Yoyo && k % 2 == 1; };
    // With d = 4, one second into a backward pass is position 3.
    auto place = [&](int k, float x) { return backward(k) ? d - x : x; };

    while (s.currentLoop < pass)
    {
        // End the pass under way, then start the next from its beginning (a restart puts every child back).
        GotoItems(s, s.position, backward(s.currentLoop) ? 0.0f : d);
        if (s.killed)
            return false;
        ++s.currentLoop;
        if (s.onStepComplete)
        {
            s.onStepComplete();
            if (s.killed)
                return false;
        }
        if (backward(s.currentLoop))
            s.position = d;
        else if (s.loopType == LoopType::Yoyo)
            s.position = 0.0f;
        else
        {
            // This moves backward, so timeline callbacks stay silent; the position of -1 then lets
            // a callback at 0 fire again in the new pass.
            GotoItems(s, d, 0.0f);
            s.position = -1.0f;
        }
    }
    GotoItems(s, s.position, place(pass, inPass));
    if (s.killed)
        return false;
    s.position = place(pass, inPass);
    if (complete && !s.completed)
    {
        s.completed = true;
        if (s.onStepComplete)
        {
            s.onStepComplete();
            if (s.killed)
                return false;
        }
    }
    return true;
}

void TweenManager::GotoItems(TweenRecord& s, float from, float to)
{
    // Backward steps visit the items in reverse, so when two children drive the same value the one
    // added first writes last: with A from 0 to 1 and then B from 1 to 2, a rewind ends on A's 0.
    const bool forward = to >= from;
    const std::size_t n = s.items.size();
    for (std::size_t k = 0; k < n && k < s.items.size(); ++k)
    {
        const std::size_t i = forward ? k : n - 1 - k;
        const float start = s.items[i].start;
        if (s.items[i].isCallback)
        {
            // The start of the stretch is excluded and its end included, so a callback where one
            // step stops and the next begins fires once.
            if (forward && from < start && start <= to && s.items[i].callback)
            {
                s.items[i].callback();
                if (s.killed)
                    return;
            }
            continue;
        }
        TweenRecord& child = *_pool[s.items[i].tween];
        if (child.killed)
            continue;
        if (forward ? to < start : !child.started)
            continue;
        const float full = FullDuration(child);
        // Past its end a child is held there: with start 2 and length 1, a playhead at 5 gives
        // time 1.
        const float childTime = std::clamp(to - start, 0.0f, full);
        const bool wasComplete = child.completed;
        Goto(child, childTime, forward);
        if (s.killed)
            return;
        // Update skips nested tweens, so their on-complete is called here, on the change to
        // completed. The child isn't killed, since another pass may play it again.
        if (forward && child.completed && !wasComplete && child.onComplete)
        {
            child.onComplete();
            if (s.killed)
                return;
        }
    }
}

// --- Ending ---

void TweenManager::Kill(TweenRecord& r, bool complete)
{
    if (!r.inUse || r.killed)
        return;
    if (complete)
    {
        Complete(r);
        return;
    }
    r.killed = true;
    // A nested tween isn't queued: its sequence's items still name the slot, which must not serve
    // another tween before the sequence is released.
    if (!r.nested)
        _killed.push_back(r.index);
}

void TweenManager::Complete(TweenRecord& r)
{
    if (!r.inUse || r.killed)
        return;
    {
        BusyScope busy(_busy);
        // An endless tween needs a finite end for FullDuration: with currentLoop 2, a length of 1
        // and no delay, loops becomes 3 and the time 3.
        if (r.loops < 0)
            r.loops = r.currentLoop + 1; // finishes the pass under way
        if (!r.completed)
            Goto(r, FullDuration(r));
        if (r.killed)
            return;
        if (!r.nested && r.onComplete)
            r.onComplete();
        Kill(r, false);
    }
    Recycle();
}

int TweenManager::Kill(const Object& target, bool complete)
{
    int count = 0;
    {
        BusyScope busy(_busy);
        // Searches the pool and not _active, because Recycle drops nested tweens from that list.
        for (std::size_t i = 0; i < _pool.size(); ++i)
        {
            TweenRecord& r = *_pool[i];
            if (r.inUse && !r.killed && r.hasTarget && r.target.Get() == &target)
            {
                // A tween inside a sequence only stops touching the target; the sequence goes on.
                if (!r.nested)
                    ++count;
                Kill(r, complete && !r.nested);
            }
        }
    }
    Recycle();
    return count;
}

int TweenManager::KillAll(bool complete)
{
    int count = 0;
    {
        BusyScope busy(_busy);
        // The size is read on each turn, so tweens started by a completion callback are ended and
        // counted as well.
        for (std::size_t i = 0; i < _active.size(); ++i)
        {
            TweenRecord& r = *_pool[_active[i]];
            if (r.inUse && !r.killed && !r.nested)
            {
                ++count;
                Kill(r, complete);
            }
        }
    }
    Recycle();
    return count;
}

bool TweenManager::IsTweening(const Object& target) const
{
    for (const auto& r : _pool)
        if (r->inUse && !r->killed && !r->completed && r->hasTarget && r->target.Get() == &target)
            return true;
    return false;
}

int TweenManager::ActiveCount() const
{
    int count = 0;
    // The list may still hold nested and killed tweens until Recycle next prunes it.
    for (std::uint32_t i : _active)
        if (const TweenRecord& r = *_pool[i]; r.inUse && !r.killed && !r.nested)
            ++count;
    return count;
}

// --- Sequences ---

void TweenManager::Append(TweenRecord& s, std::uint32_t child, float start)
{
    TweenRecord& c = *_pool[child];
    // One owner per tween: releasing a sequence frees its children, so a shared child would vanish
    // from under the other sequence.
    if (c.nested || c.killed || &c == &s)
    {
        Log::Warning("A tween can join one sequence only, once, while it runs");
        return;
    }
    if (c.started)
        Log::Warning("A tween that already started was added to a sequence; it plays from the sequence's time");
    if (c.loops < 0)
    {
        Log::Warning("A tween without end was added to a sequence; it plays one pass there");
        c.loops = 1;
    }
    c.nested = true;
    s.items.push_back({start, child, false, {}});
    s.lastItemStart = start;
    // The child's length is taken as it is now, so its delay and loops should be set before it
    // joins. A child of full length 1.5 at 2 stretches a sequence of length 3 to 3.5.
    s.sequenceDuration = std::max(s.sequenceDuration, start + FullDuration(c));
}

void TweenManager::AddCallback(TweenRecord& s, float start, TweenCallback callback)
{
    s.items.push_back({start, 0, true, std::move(callback)});
    s.lastItemStart = start;
    s.sequenceDuration = std::max(s.sequenceDuration, start);
}

} // namespace engine
