#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/economy/Openers/Contracts/IWorldOpenerSelection.h"

#include <deque>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Progression
{
class LevelProgression;
} // namespace Quorvane::Progression

namespace Quorvane::CameraStuff
{

class CameraController;

// The scene's camera tours (see ICameraTargetHighlighter). Each new step the progression shows is queued: the
// camera flies its look point there, holds, then goes on to the next request from where it stands; once the
// queue runs dry it follows the hero again and he may move. An opener's selection flies the camera there at once,
// outside the queue, and keeps the hero still until that opener's step completes.
//
// While any selection is pending the hero stays blocked, also when the queue ends meanwhile: he is released once
// the queue is idle and no selection is pending. Each pending opener is listened to once, however often its
// selection starts, so that its completion releases once.
class NextTargetHighlighter final : public engine::Component, public ICameraTargetHighlighter
{
public:
    void Construct(CameraStuff::CameraController& cameraController, Progression::LevelProgression& levelProgression,
                   Characters::Player& mainPlayer);
    // Listens to the progression's new steps and registers every opener of its groups.
    void Initialize();

    bool IsShowingTarget() const override { return _isShowingTarget; }
    ICameraController& CameraController() const override;
    void RegisterOpener(WorldJobs::Openers::WorldOpener& worldOpener) override;
    void ShowTarget(const engine::Vector3& position, float additionalShowTime, float cameraSpeedMultiplier,
                    engine::Ref<LocalFOVData> customFov) override;
    // Only while the queue is worked off; otherwise nothing.
    void SkipCameraShowing() override;

    // Requests waiting their turn (the one being shown is no longer among them).
    int QueuedTargetsCount() const { return static_cast<int>(_targetsToShow.size()); }
    // Openers whose selection started and whose step has not completed yet.
    int PendingSelectionsCount() const { return static_cast<int>(_pendingSelections.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    struct ShowRequest
    {
        engine::Vector3 Position{0.0f};
        // [Units: s]
        float AdditionalShowTime = 0.0f;
        float SpeedMultiplier = 1.0f;
        // Empty: the default field of view.
        engine::Ref<LocalFOVData> CustomFov;
    };

    engine::Routine ShowQueue();
    engine::Routine FlyTo(engine::Vector3 destination, float speed);
    void AnimateFov(LocalFOVData* request);
    void BlockHero();
    void ReleaseHero();
    // The queue's end, a skip or a completed selection: only when nothing keeps the camera away any longer.
    void ReleaseHeroWhenFree();
    void OnShowedNewTarget(Level::Progression::ProgressTarget& step);
    void OnSelectionsStarted(WorldJobs::Openers::WorldOpener& opener,
                             const WorldJobs::Openers::IWorldOpenerSelection::VisualsList& visuals);
    void OnSelectionStepCompleted(Level::Progression::ProgressTarget& step);

    // Speed of a queued fly-to, before the request's multiplier. [Units: wu/s] [Limit: > 0]
    float _moveToTargetSpeed = 10.0f;
    // Speed of the fly-to an opener's selection. [Units: wu/s] [Limit: > 0]
    float _moveToTargetFastSpeed = 40.0f;
    // Easing of every fly-to over its duration, 0..1 to 0..1.
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Hold on each queued target. [Units: s] [Limit: >= 0]
    float _highlightTime = 3.0f;
    // The point the show-target camera follows and looks at; the fly-to moves it.
    engine::Ref<engine::Transform> _lookTarget;

    engine::Ref<CameraStuff::CameraController> _cameraController;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::Player> _mainPlayer;
    std::deque<ShowRequest> _targetsToShow;
    bool _isShowingTarget = false;
    std::vector<engine::Ref<Level::Progression::ProgressTarget>> _pendingSelections;
    std::vector<engine::Ref<WorldJobs::Openers::IWorldOpenerSelection>> _registeredOpeners;
    bool _initialized = false;
};

} // namespace Quorvane::CameraStuff
