#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Quorvane::Tiles::Animations
{
class IAnimation;
class IAnimationsGroupProvider;
} // namespace Quorvane::Tiles::Animations

namespace Quorvane::Buildings
{

// A building's construction: groups of small pieces (its direct children that provide one) start one group
// after another, evenly over the total time; it finishes when the last piece of the last group has ended, so
// after the total time plus that group's own length. With no group it finishes as soon as it plays.
class BuildingConstructionAnimation : public engine::Component
{
public:
    using AnimationEvent = engine::Event<BuildingConstructionAnimation&>;
    using AnimationProgressEvent = engine::Event<BuildingConstructionAnimation&, float>;

    // Once: finds the groups, switches every piece off and listens to every piece's end.
    void Initialize();
    // Ignored while playing.
    void PlayAnimation();
    // Every piece at its end pose; raises no AnimationFinished.
    void CompleteImmediate();

    bool IsPlaying() const { return _isPlaying; }
    // [Units: s]
    float TotalConstructionTime() const { return _totalConstructionTime; }
    void SetTotalConstructionTime(float seconds) { _totalConstructionTime = seconds; }
    // [Units: s] Clamped to 0..the total time.
    float AnimationSecondsLeft() const;
    int GroupsCount() const { return static_cast<int>(_allAnimationGroups.size()); }
    // [Units: s] 0 with fewer than two groups' worth of spacing (no group).
    float TimeBetweenAnimationStarts() const { return _timeBetweenAnimationStarts; }
    // Groups started since the last play.
    int StartedGroupsCount() const { return _nextPlayingAnimationIndex; }
    int PlayingAnimationsCount() const { return static_cast<int>(_playingAnimations.size()); }

    AnimationEvent AnimationStarted;
    // With the progress 0..1.
    AnimationProgressEvent AnimationUpdated;
    AnimationEvent AnimationFinished;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartNextGroup();
    void OnPieceEnded(Tiles::Animations::IAnimation& animation);
    void Finish();
    void SwitchOffNonParticlePieces();

    // [Units: s]
    float _totalConstructionTime = 20.0f;
    bool _disableOnEnd = true;
    std::vector<engine::Ref<Tiles::Animations::IAnimationsGroupProvider>> _allAnimationGroups;
    std::vector<engine::Ref<Tiles::Animations::IAnimation>> _allAnimations;
    std::vector<engine::Ref<Tiles::Animations::IAnimation>> _playingAnimations;
    int _nextPlayingAnimationIndex = 0;
    float _timeBetweenAnimationStarts = 0.0f;
    float _passedTime = 0.0f;
    float _totalPassedTime = 0.0f;
    bool _isPlaying = false;
    bool _initialized = false;
};

} // namespace Quorvane::Buildings
