#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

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

class MissionDisplay;
class MissionsAnimation;

// The HUD panel with the current goal: the mission of the progression's current step, or one a scripted piece
// shows in between, typed in letter by letter. A new mission after another slides in from below while the old
// one, ticked and green on the completed line, rises and fades; a count that changes is typed again. Once every
// step is done it stays hidden. A panel placed without its lines (a test's) follows the missions all the same.
class MissionDisplayUI final : public engine::Component
{
public:
    MissionDisplayUI();
    ~MissionDisplayUI() override;

    // Takes the lines' places for the slide.
    void Construct(Progression::LevelProgression& levelProgression);
    // Follows the progression's new steps and shows the current step's mission, or hides the panel when there is
    // none left.
    void Initialize();

    // Null when no mission is shown. Scripted pieces compare it with their own before showing it again.
    Progression::MissionData* CurrentMissionData() const { return _currentMission.Get(); }
    // Makes the mission current and types it in; none hides both lines. After another mission the two swap with
    // the slide, unless `skipPreviousMission` asks for the new one at once, the old one not shown as completed.
    void ShowMission(Progression::MissionData* newMission, bool skipPreviousMission);
    // At once, for scripted sequences taking over the screen.
    void HideCurrentMissions();
    // At once; nothing once every step is done.
    void ShowCurrentMission();

    bool AllMissionsCompleted() const { return _allMissionsCompleted; }
    bool IsAnimating() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnShowedNewTarget(Level::Progression::ProgressTarget& step);
    void OnAllTargetsCompleted();
    void OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message);
    void RemoveCurrentMission();
    void HideBothImmediate();

    engine::Ref<MissionDisplay> _missionDisplay;
    engine::Ref<MissionDisplay> _completedMissionDisplay;
    std::unique_ptr<MissionsAnimation> _missionAnimation;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Progression::MissionData> _currentMission;
    bool _allMissionsCompleted = false;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Missions
