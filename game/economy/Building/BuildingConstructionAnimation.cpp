/*
 * Runs a building's construction by starting its groups of pieces at a fixed spacing and updating
 * the running pieces each frame. Initialize collects the pieces and subscribes to their ends;
 * PlayAnimation resets the clocks and starts the first group, and Update starts the others. A
 * piece that ends leaves the playing list through OnPieceEnded, and Finish runs once that list is
 * empty and no group is left to start. The component is enabled only while playing, so an idle
 * building costs no updates.
 */
#include "game/economy/Building/BuildingConstructionAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/Tiles/Animations/ParticlesAnimation.h"
#include "game/economy/Tiles/Contracts/IAnimation.h"
#include "game/economy/Tiles/Contracts/IAnimationsGroupProvider.h"

#include <algorithm>

namespace Quorvane::Buildings
{

using Tiles::Animations::IAnimation;
using Tiles::Animations::IAnimationsGroupProvider;

namespace
{

bool IsParticles(const IAnimation& animation)
{
    return dynamic_cast<const Tiles::Animations::ParticlesAnimation*>(&animation) != nullptr;
}

} // namespace

// PlayAnimation may have run before Awake; disabling then would stop the running construction.
void BuildingConstructionAnimation::Awake()
{
    if (!_isPlaying)
        SetEnabled(false);
}

void BuildingConstructionAnimation::Initialize()
{
    // A second pass would list every piece again and subscribe to its end twice.
    if (_initialized)
        return;
    _initialized = true;
    SetEnabled(_isPlaying);

    engine::Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i)
        if (auto* group = own.GetChild(i)->GetGameObject().GetComponent<IAnimationsGroupProvider>())
            _allAnimationGroups.emplace_back(group);
    for (const auto& group : _allAnimationGroups)
        for (const auto& animation : group->GetAllAnimations())
        {
            animation->SetObjectActive(false);
            animation->AnimationEnded().Subscribe(this, &BuildingConstructionAnimation::OnPieceEnded);
            _allAnimations.push_back(animation);
        }
    // Every piece may play at once: starting groups never grows the list.
    _playingAnimations.reserve(_allAnimations.size());

    // With one group the interval is unbounded: only the first group ever starts.
    const float interval = _totalConstructionTime / static_cast<float>(GroupsCount() - 1);
    // A total of 20 s over three groups gives 20 / 2 = 10, so groups start at 0, 10 and 20 s. No
    // group gives 20 / -1 = -20, which becomes 0. The spacing uses the total time of this moment,
    // so a later SetTotalConstructionTime does not alter it.
    _timeBetweenAnimationStarts = interval > 0.0f ? interval : 0.0f;
}

void BuildingConstructionAnimation::PlayAnimation()
{
    if (_isPlaying)
        return;
    _isPlaying = true;
    _passedTime = 0.0f;
    _totalPassedTime = 0.0f;
    _playingAnimations.clear();
    // Pieces left visible by an earlier run are hidden before the first group starts; particle
    // pieces are left alone.
    SwitchOffNonParticlePieces();
    _nextPlayingAnimationIndex = 0;
    StartNextGroup();
    SetEnabled(true);
    // Raised after the first group has started, so listeners already see its pieces as playing.
    AnimationStarted.Raise(*this);
    // Nothing to wait for: a construction without pieces would otherwise never finish.
    if (_playingAnimations.empty() && _nextPlayingAnimationIndex >= GroupsCount())
        Finish();
}

void BuildingConstructionAnimation::StartNextGroup()
{
    if (_nextPlayingAnimationIndex >= GroupsCount())
        return;
    IAnimationsGroupProvider* group = _allAnimationGroups[static_cast<std::size_t>(_nextPlayingAnimationIndex)].Get();
    // Advanced before the null test, so a group that no longer exists counts as started and cannot
    // keep the construction from finishing.
    ++_nextPlayingAnimationIndex;
    if (!group)
        return;
    // Delays begin anew in each group: with 0.5 s between animations its pieces wait 0, 0.5 and 1
    // s.
    float delay = 0.0f;
    for (const auto& animation : group->GetAllAnimations())
    {
        animation->Initialize(delay);
        animation->PlayAnimation();
        _playingAnimations.push_back(animation);
        delay += group->DelayBetweenAnimations();
    }
}

void BuildingConstructionAnimation::Update()
{
    if (!_isPlaying)
    {
        SetEnabled(false);
        return;
    }
    const float deltaTime = engine::Time::DeltaTime();
    // Goes backwards because an update can end a piece, and OnPieceEnded then erases it from this
    // list. Erasing at i moves only pieces already visited.
    for (std::size_t i = _playingAnimations.size(); i-- > 0;)
    {
        // One update may remove several pieces. If the list shrinks from 3 to 0 at index 2,
        // indices 1 and 0 are skipped here.
        if (i >= _playingAnimations.size())
            continue;
        if (IAnimation* animation = _playingAnimations[i].Get())
            animation->UpdateAnimation(deltaTime);
    }
    // The last piece may have finished the construction during the loop; no progress is raised
    // after that.
    if (!_isPlaying)
        return;

    _passedTime += deltaTime;
    _totalPassedTime += deltaTime;
    // At most one group a frame, however long the frame.
    if (_nextPlayingAnimationIndex < GroupsCount() && _passedTime >= _timeBetweenAnimationStarts)
    {
        // Subtracted rather than zeroed to keep the overrun: with a spacing of 10 s, 10.3 s leaves
        // 0.3 s and the next group is not late.
        _passedTime -= _timeBetweenAnimationStarts;
        StartNextGroup();
    }
    // Stays at 1 while the last group plays on beyond the total time; a total of 0 or less gives 1
    // at once.
    const float progress =
        _totalConstructionTime > 0.0f ? std::clamp(_totalPassedTime / _totalConstructionTime, 0.0f, 1.0f) : 1.0f;
    AnimationUpdated.Raise(*this, progress);
}

void BuildingConstructionAnimation::OnPieceEnded(IAnimation& animation)
{
    auto it =
        std::find_if(_playingAnimations.begin(), _playingAnimations.end(),
                     [&animation](const engine::Ref<IAnimation>& playing) { return playing.Get() == &animation; });
    if (it != _playingAnimations.end())
        _playingAnimations.erase(it);
    // An empty list alone is not the end, since all pieces may be done while later groups still
    // wait for their start.
    if (_playingAnimations.empty() && _nextPlayingAnimationIndex >= GroupsCount() && _isPlaying)
        Finish();
}

void BuildingConstructionAnimation::Finish()
{
    // Cleared before the event, so a listener of AnimationFinished can call PlayAnimation again
    // without being ignored.
    _isPlaying = false;
    SetEnabled(false);
    if (_disableOnEnd)
        SwitchOffNonParticlePieces();
    AnimationFinished.Raise(*this);
}

void BuildingConstructionAnimation::CompleteImmediate()
{
    // Stopped first, so that the pieces' ends finish nothing.
    _isPlaying = false;
    _playingAnimations.clear();
    SetEnabled(false);
    for (const auto& animation : _allAnimations)
    {
        // Goes over all pieces, so those of groups that never started reach their end too.
        animation->PlayAnimation();
        animation->CompleteImmediate();
    }
}

void BuildingConstructionAnimation::SwitchOffNonParticlePieces()
{
    for (const auto& animation : _allAnimations)
        if (!IsParticles(*animation))
            animation->SetObjectActive(false);
}

float BuildingConstructionAnimation::AnimationSecondsLeft() const
{
    // The upper bound is kept at 0 or more, because std::clamp needs its low bound not above its
    // high one. After 5 of 20 s the result is 15.
    return std::clamp(_totalConstructionTime - _totalPassedTime, 0.0f, std::max(_totalConstructionTime, 0.0f));
}

void BuildingConstructionAnimation::OnDestroy()
{
    // Pieces can be destroyed before this component, so each reference is tested before
    // unsubscribing.
    for (const auto& animation : _allAnimations)
        if (IAnimation* piece = animation.Get())
            piece->AnimationEnded().Unsubscribe(this, &BuildingConstructionAnimation::OnPieceEnded);
}

void BuildingConstructionAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_totalConstructionTime", _totalConstructionTime);
    visitor("_disableOnEnd", _disableOnEnd);
}

} // namespace Quorvane::Buildings
