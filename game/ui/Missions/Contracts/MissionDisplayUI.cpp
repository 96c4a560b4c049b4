#include "game/ui/Missions/Contracts/MissionDisplayUI.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"

namespace Quorvane::UI::Missions
{

void MissionDisplayUI::Construct(Progression::LevelProgression& levelProgression)
{
    _levelProgression.Reset(&levelProgression);
}

void MissionDisplayUI::Initialize()
{
    Progression::LevelProgression* progression = _levelProgression.Get();
    if (_initialized || !progression)
        return;
    _initialized = true;
    progression->ShowedNewTarget().Subscribe(this, &MissionDisplayUI::OnShowedNewTarget);
    progression->AllTargetsCompleted().Subscribe(this, &MissionDisplayUI::OnAllTargetsCompleted);
    // The progression was activated before the panel started: its current step is read, not heard.
    Level::Progression::ProgressTarget* current = progression->CurrentTarget();
    _allMissionsCompleted = current == nullptr;
    if (_allMissionsCompleted)
        SetLineActive(false);
    else
        ShowMission(current->Mission(), false);
}

void MissionDisplayUI::ShowMission(Progression::MissionData* newMission, bool /*skipPreviousMission*/)
{
    RemoveCurrentMission();
    if (!newMission)
    {
        SetLineActive(false);
        return;
    }
    _currentMission.Reset(newMission);
    newMission->MissionMessageUpdated.Subscribe(this, &MissionDisplayUI::OnMissionMessageUpdated);
    if (engine::Text* label = _missionLabel.Get())
        label->SetText(newMission->GetMissionMessage());
    SetLineActive(true);
}

void MissionDisplayUI::HideCurrentMissions()
{
    SetLineActive(false);
}

void MissionDisplayUI::ShowCurrentMission()
{
    if (!_allMissionsCompleted)
        SetLineActive(true);
}

void MissionDisplayUI::OnShowedNewTarget(Level::Progression::ProgressTarget& step)
{
    ShowMission(step.Mission(), false);
}

void MissionDisplayUI::OnAllTargetsCompleted()
{
    _allMissionsCompleted = true;
    RemoveCurrentMission();
    SetLineActive(false);
}

void MissionDisplayUI::OnMissionMessageUpdated(Progression::MissionData& mission, const std::string& message)
{
    if (&mission != _currentMission.Get())
        return;
    if (engine::Text* label = _missionLabel.Get())
        label->SetText(message);
}

void MissionDisplayUI::RemoveCurrentMission()
{
    if (Progression::MissionData* mission = _currentMission.Get())
        mission->MissionMessageUpdated.Unsubscribe(this, &MissionDisplayUI::OnMissionMessageUpdated);
    _currentMission.Reset(nullptr);
}

void MissionDisplayUI::SetLineActive(bool active)
{
    if (engine::Text* label = _missionLabel.Get())
        label->GetGameObject().SetActive(active);
}

void MissionDisplayUI::OnDestroy()
{
    // Mission assets outlive the scene's panel.
    RemoveCurrentMission();
    if (Progression::LevelProgression* progression = _levelProgression.Get())
    {
        progression->ShowedNewTarget().Unsubscribe(this, &MissionDisplayUI::OnShowedNewTarget);
        progression->AllTargetsCompleted().Unsubscribe(this, &MissionDisplayUI::OnAllTargetsCompleted);
    }
}

void MissionDisplayUI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_missionLabel", _missionLabel);
}

} // namespace Quorvane::UI::Missions
