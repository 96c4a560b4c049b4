/*
 * Moves two rectangles upward together by one line's height. Construct records the resting place
 * and derives both far ends from it; StartAnimation rewinds, and UpdateAnimation adds time until
 * the duration is reached. Both go through Pose, which sets positions from the elapsed time alone.
 */
#include "game/ui/Missions/MissionsAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI::Missions
{

void MissionsAnimation::Construct(engine::RectTransform& mainMission, engine::RectTransform& completedMission)
{
    _mainMission.Reset(&mainMission);
    _completedMission.Reset(&completedMission);
    _defaulMainMissionPosition = mainMission.AnchoredPosition();
    _missionRectHeight = mainMission.GetRect().height;
    // With a resting y of -40 and a height of 60, the new line starts at -100 and the completed
    // one ends at 20.
    _minPosition = _defaulMainMissionPosition - engine::Vector2{0.0f, _missionRectHeight};
    _maxPosition = _defaulMainMissionPosition + engine::Vector2{0.0f, _missionRectHeight};
}

void MissionsAnimation::StartAnimation()
{
    _passedTime = 0.0f;
    _isAnimating = true;
    // Posed at once, so the lines do not wait at their old places for the first update.
    Pose(0.0f);
}

void MissionsAnimation::UpdateAnimation(float deltaTime)
{
    if (!_isAnimating)
        return;
    _passedTime += deltaTime;
    Pose(_passedTime);
    if (_passedTime >= _animationTime)
        _isAnimating = false;
}

void MissionsAnimation::Pose(float passedTime)
{
    // A duration of zero or less counts as finished, which avoids the division. Otherwise 0.5 s
    // out of 2 gives t = 0.25.
    const float t = _animationTime > 0.0f ? engine::Mathf::Clamp01(passedTime / _animationTime) : 1.0f;
    // Clamped again, so a curve that overshoots cannot carry a line past its end. At a = 0.5 the
    // example lines stand at -70 and -10.
    const float a = engine::Mathf::Clamp01(_animationCurve.Evaluate(t));
    if (engine::RectTransform* main = _mainMission.Get())
        main->SetAnchoredPosition(_minPosition + (_defaulMainMissionPosition - _minPosition) * a);
    if (engine::RectTransform* completed = _completedMission.Get())
        completed->SetAnchoredPosition(_defaulMainMissionPosition + (_maxPosition - _defaulMainMissionPosition) * a);
}

void MissionsAnimation::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_animationTime", _animationTime);
    visitor("_animationCurve", _animationCurve);
}

} // namespace Quorvane::UI::Missions
