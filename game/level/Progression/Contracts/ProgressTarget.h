#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
class UniqueObjectData;
} // namespace Quorvane::Core::SaveLoad

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
}

namespace Quorvane::Progression
{
class LevelProgression;
class MissionData;
class ProgressionAction;
} // namespace Quorvane::Progression

namespace Quorvane::Level::Progression
{

// One step of a scene's progression (a spend zone that opens something, a tile, a scripted goal). Its group
// constructs, initialises, hides and loads it, shows it when the group is played, marks it active when it is the
// current step and records its completion. A kind never saves on completion: its group's saving rule decides.
class ProgressTarget : public engine::Component
{
public:
    using TargetEvent = engine::Event<ProgressTarget&>;

    virtual bool IsOpened() const = 0;
    // Where arrows and the camera look for this step.
    virtual engine::Vector3 LookShowPosition() const = 0;
    // Whether the developers' safe skip may complete it.
    virtual bool CanSafelySkip() const = 0;
    virtual Quorvane::Progression::MissionData* Mission() const = 0;
    virtual std::string EventContext() const = 0;
    virtual Core::SaveLoad::UniqueObjectData* UniqueObjectData() const = 0;
    virtual void LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) = 0;
    virtual void SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem) = 0;
    // Puts the scene into the state of a finished step.
    virtual void OpenFromLoadedData() = 0;
    // Finishes the step now.
    virtual void CompleteTarget() = 0;

    void Construct(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                   Quorvane::Progression::LevelProgression& levelProgression,
                   engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem);
    void Initialize();
    void Show();
    void ShowImmediate();
    void HideImmediate();
    void MarkAsActive();

    bool IsActiveTarget() const { return _isActiveTarget; }
    bool InvokeAnalyticsEvent() const { return _invokeAnalyticsEvent; }
    bool CameraShowTarget() const { return _cameraShowTarget; }
    void SetCameraShowTarget(bool value) { _cameraShowTarget = value; }
    // [Units: s]
    float AdditionalCameraShowTime() const { return _additionalCameraShowTime; }
    float CameraMoveSpeedMultiplier() const { return _cameraMoveSpeedMultiplier; }

    // Raised with the step after its completion actions, every time it completes.
    TargetEvent Completed;
    TargetEvent BecameActiveTarget;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                               Quorvane::Progression::LevelProgression& levelProgression,
                               engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) = 0;
    virtual void OnInitialized() = 0;
    virtual void OnBecameActiveTarget() = 0;
    virtual void OnShowedImmediate() {}
    virtual void OnShowed() {}

    // Clears the active flag, runs the completion actions and raises Completed.
    void InvokeCompleted();

private:
    bool _invokeAnalyticsEvent = true;
    bool _cameraShowTarget = true;
    float _additionalCameraShowTime = 0.0f;
    float _cameraMoveSpeedMultiplier = 1.0f;
    std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>> _actionsOnBecameActive;
    std::vector<engine::Ref<Quorvane::Progression::ProgressionAction>> _actionsOnFirstCompleted;
    bool _isActiveTarget = false;
};

} // namespace Quorvane::Level::Progression
