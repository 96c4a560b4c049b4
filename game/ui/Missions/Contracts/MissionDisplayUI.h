#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class Text;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
class MissionData;
} // namespace Quorvane::Progression

namespace Quorvane::UI::Missions
{

// The HUD panel with the current goal: the mission of the progression's current step, or one a scripted piece
// shows in between. It stands so far as the current line, its text set whole whenever the mission or its count
// changes; once every step is done it stays hidden.
class MissionDisplayUI final : public engine::Component
{
public:
    void Construct(Progression::LevelProgression& levelProgression);
    // Follows the progression's new steps and shows the current step's mission, or hides the panel when there is
    // none left.
    void Initialize();

    // Null when no mission is shown. Scripted pieces compare it with their own before showing it again.
    Progression::MissionData* CurrentMissionData() const { return _currentMission.Get(); }
    // Makes the mission current; none hides the panel. The previous mission's completed line comes with the
    // panel's animations.
    void ShowMission(Progression::MissionData* newMission, bool skipPreviousMission);
    // At once, for scripted sequences taking over the screen.
    void HideCurrentMissions();
    // At once; nothing once every step is done.
    void ShowCurrentMission();

    bool AllMissionsCompleted() const { return _allMissionsCompleted; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnShowedNewTarget(Level::Progression::ProgressTarget& step);
    void OnAllTargetsCompleted();
    void OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message);
    void RemoveCurrentMission();
    void SetLineActive(bool active);

    engine::Ref<engine::Text> _missionLabel;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Progression::MissionData> _currentMission;
    bool _allMissionsCompleted = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Missions
