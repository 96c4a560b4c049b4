/*
 * Keeps the mission panel in step with the level's progression, using one line for the current
 * mission and another for the one just finished. Initialize subscribes to the progression and
 * reads its present step; later steps arrive through the handlers and end in ShowMission. That
 * method retires the old mission, listens to the new one, and either shows it at once or starts
 * the slide. Update is enabled just for the slide's duration. Construct must come before
 * Initialize, which does nothing without a progression.
 */
#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/RectTransform.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/Missions/MissionDisplay.h"
#include "game/ui/Missions/MissionsAnimation.h"

namespace Quorvane::UI::Missions
{

// Created here and never replaced in this file, so the methods below use the animation without a
// null check.
MissionDisplayUI::MissionDisplayUI() : _missionAnimation(std::make_unique<MissionsAnimation>()) {}

MissionDisplayUI::~MissionDisplayUI() = default;

void MissionDisplayUI::Construct(Progression::LevelProgression& levelProgression)
{
    _levelProgression.Reset(&levelProgression);
    MissionDisplay* current = _missionDisplay.Get();
    MissionDisplay* completed = _completedMissionDisplay.Get();
    engine::RectTransform* currentRect = current ? current->Rect() : nullptr;
    engine::RectTransform* completedRect = completed ? completed->Rect() : nullptr;
    // The slide needs both rectangles; with either missing it is left without them and moves
    // nothing.
    if (currentRect && completedRect)
        _missionAnimation->Construct(*currentRect, *completedRect);
}

void MissionDisplayUI::Initialize()
{
    Progression::LevelProgression* progression = _levelProgression.Get();
    // The flag is raised after this check, so a call made too early leaves the panel free to be
    // initialized later. A repeated call cannot subscribe twice.
    if (_initialized || !progression)
        return;
    _initialized = true;
    if (MissionDisplay* current = _missionDisplay.Get())
    {
        // Comes before SetCompleted, which uses the label that Initialize checks for.
        current->Initialize();
        current->SetCompleted(false);
    }
    if (MissionDisplay* completed = _completedMissionDisplay.Get())
    {
        completed->Initialize();
        completed->SetCompleted(true);
    }
    // No slide is running yet, so there is nothing for Update to do.
    SetEnabled(false);
    progression->ShowedNewTarget().Subscribe(this, &MissionDisplayUI::OnShowedNewTarget);
    progression->AllTargetsCompleted().Subscribe(this, &MissionDisplayUI::OnAllTargetsCompleted);
    // The progression was activated before the panel started: its current step is read, not heard.
    Level::Progression::ProgressTarget* current = progression->CurrentTarget();
    // No current step means the progression has already finished.
    _allMissionsCompleted = current == nullptr;
    if (_allMissionsCompleted)
        HideBothImmediate();
    else
        ShowMission(current->Mission(), false);
}

void MissionDisplayUI::ShowMission(Progression::MissionData* newMission, bool skipPreviousMission)
{
    // Read before RemoveCurrentMission clears the field; afterwards the answer would be false
    // every time.
    const bool hadMission = _currentMission.Get() != nullptr;
    // Runs even when the same mission is shown again: it is unsubscribed here and subscribed once
    // more below, so it is heard once per change.
    RemoveCurrentMission();
    if (!newMission)
    {
        HideBothImmediate();
        return;
    }
    _currentMission.Reset(newMission);
    newMission->MissionMessageUpdated.Subscribe(this, &MissionDisplayUI::OnMissionMessageUpdated);
    MissionDisplay* current = _missionDisplay.Get();
    MissionDisplay* completed = _completedMissionDisplay.Get();
    if (current)
        current->SetMessageAnimated(newMission->GetMissionMessage());
    // The first mission has no predecessor to slide away, so it appears in place, as does one
    // shown with `skipPreviousMission`. After missions A and then B without skipping, this test
    // fails and the swap below runs.
    if (!hadMission || skipPreviousMission)
    {
        if (current)
            current->ShowImmediate();
        if (completed)
            completed->HideImmediate();
        return;
    }
    if (current)
    {
        // Forced to hidden first, so the showing starts from the same state even if the line was
        // already visible.
        current->HideImmediate();
        current->Show();
    }
    if (completed)
    {
        // The reverse of the current line: made fully visible with the old text, then told to
        // hide.
        completed->ShowImmediate();
        completed->Hide();
    }
    _missionAnimation->StartAnimation();
    // Update advances the slide and switches itself off again when it ends.
    SetEnabled(true);
}

void MissionDisplayUI::HideCurrentMissions()
{
    if (MissionDisplay* current = _missionDisplay.Get())
        current->HideImmediate();
}

void MissionDisplayUI::ShowCurrentMission()
{
    if (_allMissionsCompleted)
        return;
    if (MissionDisplay* current = _missionDisplay.Get())
        current->ShowImmediate();
}

bool MissionDisplayUI::IsAnimating() const
{
    return _missionAnimation->IsAnimating();
}

void MissionDisplayUI::Update()
{
    // Advances before the check, so the frame that finishes the slide still sets its last pose.
    _missionAnimation->UpdateAnimation(engine::Time::DeltaTime());
    if (!_missionAnimation->IsAnimating())
        SetEnabled(false);
}

void MissionDisplayUI::OnShowedNewTarget(Level::Progression::ProgressTarget& step)
{
    ShowMission(step.Mission(), false);
}

void MissionDisplayUI::OnAllTargetsCompleted()
{
    // From here on ShowCurrentMission leaves the line hidden.
    _allMissionsCompleted = true;
    RemoveCurrentMission();
    HideBothImmediate();
}

void MissionDisplayUI::OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message)
{
    // A message from a mission that is no longer current must not overwrite the present text.
    if (&mission != _currentMission.Get())
        return;
    if (MissionDisplay* current = _missionDisplay.Get())
        current->SetMessageAnimated(message);
}

// The completed line takes the mission's last text, and the panel stops hearing it.
void MissionDisplayUI::RemoveCurrentMission()
{
    Progression::MissionData* mission = _currentMission.Get();
    if (!mission)
        return;
    // The text is copied while the mission is still at hand, before the reference is cleared
    // below.
    if (MissionDisplay* completed = _completedMissionDisplay.Get())
        completed->SetMessageImmediate(mission->GetMissionMessage());
    mission->MissionMessageUpdated.Unsubscribe(this, &MissionDisplayUI::OnMissionMessageUpdated);
    _currentMission.Reset(nullptr);
}

void MissionDisplayUI::HideBothImmediate()
{
    if (MissionDisplay* current = _missionDisplay.Get())
        current->HideImmediate();
    if (MissionDisplay* completed = _completedMissionDisplay.Get())
        completed->HideImmediate();
}

// Unsubscribes directly and not through RemoveCurrentMission, which would also write to the
// completed line while the panel is being destroyed.
void MissionDisplayUI::OnDestroy()
{
    // Mission assets outlive the scene's panel.
    if (Progression::MissionData* mission = _currentMission.Get())
        mission->MissionMessageUpdated.Unsubscribe(this, &MissionDisplayUI::OnMissionMessageUpdated);
    _currentMission.Reset(nullptr);
    if (Progression::LevelProgression* progression = _levelProgression.Get())
    {
        progression->ShowedNewTarget().Unsubscribe(this, &MissionDisplayUI::OnShowedNewTarget);
        progression->AllTargetsCompleted().Unsubscribe(this, &MissionDisplayUI::OnAllTargetsCompleted);
    }
}

void MissionDisplayUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_missionDisplay", _missionDisplay);
    visitor("_completedMissionDisplay", _completedMissionDisplay);
    visitor("_missionAnimation", *_missionAnimation);
}

} // namespace Quorvane::UI::Missions
