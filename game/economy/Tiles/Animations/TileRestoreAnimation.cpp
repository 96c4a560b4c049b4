/*
 * Collects the tile's animation pieces, orders them and plays them with staggered delays.
 * Initialize builds the order once, subscribes to the end of each piece and leaves the component
 * disabled, so it has to come before StartOpenAnimation. That call copies the pieces into the
 * active list, which Update drives and OnPieceEnded empties. The end that leaves the list empty
 * clears the started flag, switches the tile's colliders off and raises the reveal's own end
 * event.
 */
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/economy/Tiles/Animations/CustomAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"
#include "game/economy/Tiles/Contracts/IAnimation.h"
#include "game/economy/Tiles/WorldTile.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quorvane::Tiles::Animations
{

void TileRestoreAnimation::Initialize(WorldTile& worldTile)
{
    _worldTile.Reset(&worldTile);
    _animationStarted = false;
    // The tile and the started flag are set before this guard, so a repeated call can change the
    // tile without subscribing to the pieces twice.
    if (_initialized)
        return;
    _initialized = true;

    _allAnimations.clear();
    for (const auto& setup : _simpleTransformAnimations)
        if (setup)
            for (const auto& animation : setup->GetAllAnimations())
                _allAnimations.push_back(animation);
    for (const auto& custom : _customAnimation)
        if (custom)
            _allAnimations.emplace_back(static_cast<IAnimation*>(custom.Get()));
    _activeAnimations.reserve(_allAnimations.size());

    // Equal keys keep their collection order, so a designer's order stands where distances tie.
    const engine::Vector3 start = _animationStartPoint ? _animationStartPoint->Position() : GetTransform().Position();
    // All keys are taken before the first piece is initialized, since starting a tween can move
    // its transform to the start pose and change its distance.
    std::vector<std::pair<float, engine::Ref<IAnimation>>> keyed;
    keyed.reserve(_allAnimations.size());
    for (const auto& animation : _allAnimations)
    {
        const engine::Vector3 position = animation->Position();
        const float dx = position.x - start.x;
        const float dz = position.z - start.z;
        // Priority decides as long as distances stay below the weight: priority 0 at distance 300
        // gives 300, priority 1 at distance 5 gives 10005 and comes later. Height plays no part in
        // the distance.
        const float key = static_cast<float>(animation->Priority()) * PRIORITY_WEIGHT + std::sqrt(dx * dx + dz * dz);
        keyed.emplace_back(key, animation);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        _allAnimations[i] = keyed[i].second;

    for (std::size_t i = 0; i < _allAnimations.size(); ++i)
    {
        IAnimation& animation = *_allAnimations[i];
        animation.AnimationEnded().Subscribe(this, &TileRestoreAnimation::OnPieceEnded);
        // The delay follows the rank, not the distance: with a step of 0.05 the first piece waits
        // 0, the second 0.05 and the third 0.1, even where their distances tie.
        animation.Initialize(static_cast<float>(i) * _additionalDelayBetweenAnimations);
    }
    SetEnabled(false);
}

void TileRestoreAnimation::StartOpenAnimation()
{
    if (_animationStarted)
        return;
    _animationStarted = true;
    // The capacity was reserved for every piece: no allocation here.
    _activeAnimations.assign(_allAnimations.begin(), _allAnimations.end());
    // The active list is already full here, so a piece that ends inside PlayAnimation is found and
    // removed. The loop walks _allAnimations, which such a removal leaves alone.
    for (const auto& animation : _allAnimations)
        animation->PlayAnimation();
    CoroutineTemplate::WaitAndDoCoroutine(*this, _timeToDisableCollider, [this] { DisableTileColliders(); });
    SetEnabled(true);
}

void TileRestoreAnimation::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    // From the last to the first: a piece that ends leaves the list without disturbing the ones still ahead.
    for (std::size_t i = _activeAnimations.size(); i-- > 0;)
    {
        // One update can remove more than its own piece if a listener completes others, so the
        // index is checked against the current size.
        if (i >= _activeAnimations.size())
            continue;
        if (IAnimation* animation = _activeAnimations[i].Get())
            animation->UpdateAnimation(deltaTime);
    }
}

void TileRestoreAnimation::OnPieceEnded(IAnimation& animation)
{
    auto it = std::find_if(_activeAnimations.begin(), _activeAnimations.end(),
                           [&animation](const engine::Ref<IAnimation>& active) { return active.Get() == &animation; });
    if (it != _activeAnimations.end())
        _activeAnimations.erase(it);
    // With three active pieces, the first two ends return here and the third closes the reveal. If
    // no reveal is running the list is already empty, so an end goes straight on to the lines
    // below.
    if (!_activeAnimations.empty())
        return;
    // Cleared before the event, so that a listener can start the reveal again from its handler.
    _animationStarted = false;
    DisableTileColliders();
    InvokeAnimationEnded();
}

void TileRestoreAnimation::OpenImmediate()
{
    for (const auto& animation : _allAnimations)
        animation->CompleteImmediate();
}

void TileRestoreAnimation::DisableTileColliders()
{
    if (WorldTile* tile = _worldTile.Get())
        tile->SetCollidersEnabled(false);
}

void TileRestoreAnimation::OnDestroy()
{
    // Pieces may outlive the reveal (a construction shares the kinds): they must not call back into it.
    for (const auto& animation : _allAnimations)
        if (IAnimation* piece = animation.Get())
            piece->AnimationEnded().Unsubscribe(this, &TileRestoreAnimation::OnPieceEnded);
}

void TileRestoreAnimation::Reflect(engine::FieldVisitor& visitor)
{
    TileOpenAnimation::Reflect(visitor);
    visitor("_animationStartPoint", _animationStartPoint);
    visitor("_additionalDelayBetweenAnimations", _additionalDelayBetweenAnimations);
    visitor("_timeToDisableCollider", _timeToDisableCollider);
    visitor("_simpleTransformAnimations", _simpleTransformAnimations);
    visitor("_customAnimation", _customAnimation);
}

} // namespace Quorvane::Tiles::Animations
