#pragma once

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Animations/CurvedAnimationT.h"
#include "game/core/Displayers/BaseDisplayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quorvane::Displayer
{

// What every animated displayer shares: one value tweened from wherever it stands toward the shown or the hidden
// value over a delay and a duration, shaped by the show or the hide curve, and one object switched on for a show
// and off at the end of a hide. A member says which value it animates and which object it switches.
//
// Idle displayers cost nothing: the per-frame work is on only while an animation runs. A show started during a
// hide (or the reverse) replaces it; the replaced one never completes. Whether an animation ends as a show or a
// hide is what was asked, not a comparison of values, so a displayer whose shown and hidden values are equal
// still completes its shows as shows.
template <class TValue> class AnimatedDisplayer : public BaseDisplayer
{
public:
    void Initialize() override
    {
        CheckConfiguration();
        _animation = Helpers::CurvedAnimationT();
        if (_hideOnInit)
            HideImmediate();
        SetEnabled(false);
    }

    // The timings every animated displayer shares, in seconds of scaled game time.
    float ShowTime() const { return _showTime; }
    void SetShowTime(float seconds) { _showTime = seconds; }
    float DelayBeforeHide() const { return _delayBeforeHide; }
    void SetDelayBeforeHide(float seconds) { _delayBeforeHide = seconds; }
    float HideTime() const { return _hideTime; }
    void SetHideTime(float seconds) { _hideTime = seconds; }

protected:
    AnimatedDisplayer(float showTime, float hideTime, float delayBeforeHide)
        : _showTime(showTime), _delayBeforeHide(delayBeforeHide), _hideTime(hideTime)
    {
    }

    virtual TValue CurrentValue() const = 0;
    virtual void ApplyValue(const TValue& value) = 0;
    virtual TValue ShownValue() const = 0;
    virtual TValue HiddenValue() const = 0;
    // Null when the member is missing its object (CheckConfiguration reports that).
    virtual engine::GameObject* SwitchedObject() const = 0;
    // Alpha members keep the curve within 0..1; the others follow an overshooting curve past the end.
    virtual bool ClampsCurve() const { return false; }
    virtual bool DisablesOnHide() const { return !_dontDisableOnHide; }
    // Throws after a log when a designer field the member needs is empty.
    virtual void CheckConfiguration() const = 0;

    void RequireField(bool present, std::string_view field) const
    {
        if (present)
            return;
        const std::string message =
            std::string(TypeName()) + " '" + GetGameObject().Name() + "' has no " + std::string(field);
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    virtual std::string_view TypeName() const = 0;

    void OnShowStarted() override { StartAnimation(true); }
    void OnHideStarted() override { StartAnimation(false); }

    // An immediate show or hide also ends a running animation, which would otherwise undo it from the next frame.
    void OnShowImmediate() override
    {
        SetEnabled(false);
        ApplyValue(ShownValue());
        SetSwitchedActive(true);
    }
    void OnHideImmediate() override
    {
        SetEnabled(false);
        ApplyValue(HiddenValue());
        if (DisablesOnHide())
            SetSwitchedActive(false);
    }

    void Update() override
    {
        _animation.UpdateAnimation(engine::Time::DeltaTime());
        ApplyValue(ValueAt(CurveValue(_animation.PassedTRawClamped())));
        if (!_animation.IsCompleted())
            return;
        SetEnabled(false);
        Complete();
    }

    // The timing fields in their designer order; `_delayBeforeShow`, `_dontDisableOnHide` and `_hideOnInit` only
    // for the members that have them.
    void ReflectTiming(engine::FieldVisitor& visitor, bool withDelayBeforeShow, bool withDontDisableOnHide,
                       bool withHideOnInit)
    {
        if (withDelayBeforeShow)
            visitor("_delayBeforeShow", _delayBeforeShow);
        visitor("_showTime", _showTime);
        visitor("_showCurve", _showCurve);
        visitor("_delayBeforeHide", _delayBeforeHide);
        visitor("_hideTime", _hideTime);
        visitor("_hideCurve", _hideCurve);
        if (withDontDisableOnHide)
            visitor("_dontDisableOnHide", _dontDisableOnHide);
        if (withHideOnInit)
            visitor("_hideOnInit", _hideOnInit);
    }

    void SetSwitchedActive(bool active)
    {
        if (engine::GameObject* object = SwitchedObject())
            object->SetActive(active);
    }

    float _delayBeforeShow = 0.0f;
    float _showTime;
    engine::AnimationCurve _showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _delayBeforeHide;
    float _hideTime;
    engine::AnimationCurve _hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool _dontDisableOnHide = false;
    bool _hideOnInit = false;
    // Used as the clock only: the show and hide curves are evaluated in place, so starting copies no curve.
    Helpers::CurvedAnimationT _animation;
    TValue _startValue{};
    TValue _targetValue{};
    bool _showing = false;

private:
    void StartAnimation(bool show)
    {
        if (show)
            SetSwitchedActive(true);
        _showing = show;
        _startValue = CurrentValue();
        _targetValue = show ? ShownValue() : HiddenValue();
        const float delay = show ? _delayBeforeShow : _delayBeforeHide;
        const float duration = show ? _showTime : _hideTime;

        // A fade of no length ends here and now.
        if (duration <= 0.0f && delay <= 0.0f)
        {
            SetEnabled(false);
            ApplyValue(_targetValue);
            Complete();
            return;
        }
        _animation.SetDelay(delay);
        _animation.SetAnimationTime(std::max(duration, Helpers::CurvedAnimationT::MIN_ANIMATION_TIME));
        _animation.StartAnimation();
        SetEnabled(true);
    }

    float CurveValue(float passedT) const
    {
        const float c = (_showing ? _showCurve : _hideCurve).Evaluate(passedT);
        return ClampsCurve() ? engine::Mathf::Clamp01(c) : c;
    }

    TValue ValueAt(float c) const { return _startValue + (_targetValue - _startValue) * c; }

    void Complete()
    {
        if (_showing)
        {
            RaiseShowCompleted();
            return;
        }
        if (DisablesOnHide())
            SetSwitchedActive(false);
        RaiseHideCompleted();
    }
};

} // namespace Quorvane::Displayer
