#pragma once

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace engine
{
class FieldVisitor;
class RectTransform;
} // namespace engine

namespace Quorvane::UI::Missions
{

// The swap of the panel's two lines: the new mission rises from one line below into place while the completed one
// rises one line above it.
class MissionsAnimation
{
public:
    // Takes the current line's place and height as they stand.
    void Construct(engine::RectTransform& mainMission, engine::RectTransform& completedMission);
    void StartAnimation();
    void UpdateAnimation(float deltaTime);

    bool IsAnimating() const { return _isAnimating; }
    const engine::Vector2& DefaultPosition() const { return _defaulMainMissionPosition; }
    float MissionRectHeight() const { return _missionRectHeight; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    void Pose(float passedTime);

    float _animationTime = 2.0f; // seconds
    engine::AnimationCurve _animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector2 _defaulMainMissionPosition{0.0f}; // [Units: px]
    float _missionRectHeight = 0.0f;                  // [Units: px]
    engine::Vector2 _minPosition{0.0f};
    engine::Vector2 _maxPosition{0.0f};
    engine::Ref<engine::RectTransform> _mainMission;
    engine::Ref<engine::RectTransform> _completedMission;
    bool _isAnimating = false;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::UI::Missions
